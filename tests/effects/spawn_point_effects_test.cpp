/*
 * Tests the spawn-point effects in a test_game where Silver's Orc carries two spawn abilities.
 * Each effect runs through g.execute_action, which returns the frame that undo_to_frame later
 * rolls back to, so that dump_state can prove the state is restored. Plain points go to the
 * receiving player's pool and bonus points to g.bonus_spawn_points. Encumbered points go to the
 * source ability's player's pool as a batch, and spawn_pool::pay_cost spends that batch. The
 * announced recorder collects the texts each gain produces, and those texts are checked in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/spawn_point_condition.h"
#include "effects/effect_add_encumbered_spawn_points.h"
#include "effects/effect_add_spawn_points.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/encumbered_spawn_points.h"
#include "players/spawn_pool.h"
#include "support/event_recorder.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

// Pays only for spawn abilities.
class spawn_abilities_only : public spawn_point_condition {
public:
    // Accepts only activated abilities whose activation type is spawn; any other ability, or one
    // that is not activated, makes the dynamic_cast yield nullptr and is refused.
    bool test_spawn_ability(game_state*, ability* a) override {
        const activated_ability* activated = dynamic_cast<const activated_ability*>(a);
        return activated != nullptr && activated->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;
    }
};

// Silver's Orc carries Surge, which grants the points, and Call, a spawn
// ability that pays with them.
struct SpawnPointEffectTest : ::testing::Test {
    test_game t;
    game_state& g = t.game;
    piece* orc = t.add_piece(&t.silver, "Orc", "ZONE_C3");
    test_activated_ability surge{orc, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    test_activated_ability call{orc, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1};
    spawn_abilities_only spawn_only;
    // Collects the announcements the effects make, in the order they are heard.
    event_recorder announced{g, {603}};
    // Index 0 is Silver's pool and index 1 is Gold's, as the checks below rely on.
    spawn_pool& silver_pool = *g.spawn_pools[0];
    spawn_pool& gold_pool = *g.spawn_pools[1];

    SpawnPointEffectTest() {
        surge.desc = "Surge";
        surge.player = call.player = &t.silver;
        // Commits the setup so the first executed action opens a fresh frame that undo can return
        // to.
        g.commit_frame(nullptr);
    }
};

TEST_F(SpawnPointEffectTest, PointsAndBonusPointsAreAddedAndAnnouncedWithALineOutsideASearch) {
    const std::string before = dump_state(g);
    effect_add_spawn_points points(&t.silver, &surge, 3, false, &t.gold);
    // Receiving side is Gold, so the 3 points land in Gold's pool although Silver controls the
    // effect.
    const int first = g.execute_action(&points);
    EXPECT_EQ(3, gold_pool.points);
    EXPECT_EQ(0, silver_pool.points);

    // With bonus set, the amount goes to bonus_spawn_points[1] and the pool stays at 3.
    points.bonus = true;
    g.execute_action(&points);
    EXPECT_EQ(3, gold_pool.points);
    EXPECT_EQ(3, g.bonus_spawn_points[1]);

    // Without a short name the ability's piece opens the text.
    surge.desc.clear();
    g.execute_action(&points);
    EXPECT_EQ(6, g.bonus_spawn_points[1]);

    // A search adds the points and hears the gain, without the line.
    t.gold.is_searching = true;
    points.bonus = false;
    g.execute_action(&points);
    t.gold.is_searching = false;
    EXPECT_EQ(6, gold_pool.points);

    const std::vector<std::string> expected = {
        "Surge: Gold had 3 spawn point(s) added to their pool",
        "Surge: Gold gained 3 bonus spawn point(s)",
        "Orc: Gold gained 3 bonus spawn point(s)",
        "",
    };
    EXPECT_EQ(expected, announced.texts());

    // Undoing to the first action's frame restores every pool, bonus counter and record taken
    // since.
    g.undo_to_frame(first);
    EXPECT_EQ(before, dump_state(g));

    // No receiver: nothing changes.
    points.receiving_player = nullptr;
    // Applying with no receiver records no journal change and adds no announcement, so heard stays
    // at 4.
    const std::size_t records = g.open_change_count();
    points.apply(&g);
    EXPECT_EQ(records, g.open_change_count());
    EXPECT_EQ(4u, announced.heard.size());
}

TEST_F(SpawnPointEffectTest, SpawnPointEffectsCompareByAmountBonusAndReceivingSide) {
    effect_add_spawn_points to_gold(&t.silver, &surge, 2, false, &t.gold);
    struct equality_case {
        const char* what;
        effect_add_spawn_points other;
        bool equal;
    };
    const equality_case cases[] = {
        {"the same", {&t.silver, &surge, 2, false, &t.gold}, true},
        {"a receiver of the other side", {&t.silver, &surge, 2, false, &t.silver}, false},
        {"another amount", {&t.silver, &surge, 3, false, &t.gold}, false},
        {"bonus points", {&t.silver, &surge, 2, true, &t.gold}, false},
        {"another controller", {&t.gold, &surge, 2, false, &t.gold}, false},
        {"another source", {&t.silver, &call, 2, false, &t.gold}, false},
        {"no receiver", {&t.silver, &surge, 2, false, nullptr}, false},
    };
    for (const equality_case& c : cases) {
        // Equality is checked both ways so that a one-sided comparison would fail.
        EXPECT_EQ(c.equal, to_gold.equals(c.other)) << c.what;
        EXPECT_EQ(c.equal, c.other.equals(to_gold)) << c.what;
    }
    effect_add_spawn_points nobody(&t.silver, &surge, 2, false, nullptr);
    // An effect with no receiver is unequal even to itself.
    EXPECT_FALSE(nobody.equals(nobody));
    // Another kind of effect compares as an effect.
    effect_add_encumbered_spawn_points encumbered(&t.silver, &surge, {}, false, 2);
    EXPECT_FALSE(to_gold.equals(encumbered));
}

TEST_F(SpawnPointEffectTest, EncumberedPointsGoToTheSourcesSideAndPayOnlyForWhatTheyAllow) {
    const std::string before = dump_state(g);
    // The effect acts for Gold, but Surge acts for Silver.
    effect_add_encumbered_spawn_points grant(&t.gold, &surge, {&spawn_only}, true, 3);
    const int first = g.execute_action(&grant);
    ASSERT_EQ(1u, silver_pool.encumbered.size());
    EXPECT_TRUE(gold_pool.encumbered.empty());
    const encumbered_spawn_points& batch = *silver_pool.encumbered[0];
    EXPECT_EQ(3, batch.amount);
    EXPECT_TRUE(batch.one_shot);
    EXPECT_EQ(std::vector<spawn_point_condition*>{&spawn_only}, batch.restriction);
    EXPECT_EQ(std::vector<std::string>{"Adding 3 encumbered spawn point(s) to pool silver_spawn_pool"},
              announced.texts());

    // A one-shot batch is spent whole by a payment of 1.
    silver_pool.pay_cost(&g, &call, 1);
    EXPECT_TRUE(silver_pool.encumbered.empty());
    EXPECT_EQ(0, silver_pool.points);

    // Otherwise it keeps what the payment left.
    grant.one_shot = false;
    g.execute_action(&grant);
    silver_pool.pay_cost(&g, &call, 1);
    ASSERT_EQ(1u, silver_pool.encumbered.size());
    EXPECT_EQ(2, silver_pool.encumbered[0]->amount);

    g.undo_to_frame(first);
    EXPECT_TRUE(silver_pool.encumbered.empty());
    EXPECT_EQ(before, dump_state(g));
}

}  // namespace
