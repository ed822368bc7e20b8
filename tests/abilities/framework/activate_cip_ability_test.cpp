// An ability that sets off the comes-into-play ability of a piece whose
// printed spawn cost equals a calculation: its offers, its X values, its
// valid targets and the resolution of the chosen ability.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/framework/activate_cip_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "calculations/ability_x_payment.h"
#include "calculations/discrete_value.h"
#include "conditions/piece_is_ability_owner.h"
#include "conditions/piece_name_equals.h"
#include "conditions/trigger_piece_entered_play.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/spawn_pool.h"
#include "support/allocation_counter.h"
#include "support/resolution_log.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

namespace {

typedef std::vector<std::string> texts;

const int cip_spawn = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;
const int cip_spawn_variable = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE;

// Silver's Keeper carries the activators. Silver's Sprout (printed cost 2)
// has two comes-into-play abilities, Bloom and Seed; Gold's Thorn (cost 3)
// has Prick; Silver's Moss (cost 2, in the reserves) has Spore; Silver's
// Stone (cost 1) has Echo, which triggers when a piece is destroyed. Each
// of these gives its player a bonus spawn point when it resolves.
struct CipActivatorTest : ::testing::Test {
    // The fields are initialized in declaration order, so t comes before g and the pieces, each
    // piece comes before the abilities that name it, and is_owner comes before enters. Reordering
    // these fields would hand a constructor an object that has not been built yet.
    test_game t;
    game_state& g = t.game;
    piece* keeper = t.add_piece(&t.silver, "Keeper", "ZONE_B3");
    piece* sprout = t.add_piece(&t.silver, "Sprout", "ZONE_C3");
    piece* thorn = t.add_piece(&t.gold, "Thorn", "ZONE_C4");
    piece* moss = t.add_piece(&t.silver, "Moss", "ZONE_SILVER_RESERVES");
    piece* stone = t.add_piece(&t.silver, "Stone", "ZONE_C1");
    piece_is_ability_owner is_owner;
    // The four comes-into-play abilities share this one entered-play trigger condition. Echo has
    // no condition and listens for destruction, which is why it never counts as a comes-into-play
    // ability in the tests.
    trigger_piece_entered_play enters{false, {&is_owner}};
    test_triggered_ability bloom{sprout, EVENT_ID_PIECE_ENTERED_PLAY, {&enters}};
    test_triggered_ability seed{sprout, EVENT_ID_PIECE_ENTERED_PLAY, {&enters}};
    test_triggered_ability prick{thorn, EVENT_ID_PIECE_ENTERED_PLAY, {&enters}};
    test_triggered_ability spore{moss, EVENT_ID_PIECE_ENTERED_PLAY, {&enters}};
    test_triggered_ability echo{stone, EVENT_ID_PIECE_DESTROYED};
    discrete_value two{2};
    discrete_value three{3};
    discrete_value one{1};
    ability_x_payment paid_x{0};
    piece_name_equals named_thorn{"Thorn"};
    resolution_log resolutions{g};

    CipActivatorTest() {
        sprout->spawn_cost = 2;
        thorn->spawn_cost = 3;
        moss->spawn_cost = 2;
        stone->spawn_cost = 1;
        bloom.desc = "Bloom";
        seed.desc = "Seed";
        prick.desc = "Prick";
        spore.desc = "Spore";
        echo.desc = "Echo";
        // Each ability is registered on its owner's list and acts for that owner's controller. The
        // payment test later overrides Prick's player.
        for (test_triggered_ability* a : {&bloom, &seed, &prick, &spore, &echo}) {
            a->owner->triggered_abilities.push_back(a);
            a->player = a->owner->controller;
        }
        // Computer players, unless a test seats a person.
        t.silver.is_human = t.gold.is_human = false;
        // Index 0 is Silver's pool and index 1 is Gold's, which is the same indexing that
        // bonus_spawn_points uses.
        t.silver.spawn_pool = g.spawn_pools[0];
        t.gold.spawn_pool = g.spawn_pools[1];
        // This commits a baseline frame so that later undo and state dumps have a settled starting
        // point.
        g.commit_frame(nullptr);
    }

    // allow_zero starts true so that clearing it is visible. The return value must match
    // is_spawn_variable: a fixed-cost ability still fills values but answers false.
    std::vector<int> x_values(activate_cip_ability& a) {
        std::vector<int> values;
        bool allow_zero = true;
        EXPECT_EQ(a.is_spawn_variable(), a.get_x_payment_options(&g, values, &allow_zero));
        EXPECT_FALSE(allow_zero);
        return values;
    }

    // This is only meaningful after build_legal_actions has run.
    texts offered() const {
        texts out;
        for (const action* a : g.legal_actions) out.push_back(a->to_string());
        return out;
    }
};

// For example, ("Thorn", "Prick") gives "Activate Thorn's {CiP} ability: Resolve Thorn's ability
// 'Prick'".
std::string cip_offer_text(const std::string& owner, const std::string& name) {
    return "Activate " + owner + "'s {CiP} ability: Resolve " + owner + "'s ability '" + name + "'";
}

TEST_F(CipActivatorTest, KeepsWhatItWasBuiltWith) {
    condition_list conditions{&named_thorn};
    activate_cip_ability recall(keeper, conditions, &paid_x, cip_spawn_variable, 1, "Recall", "Set one off again.");
    EXPECT_EQ(10032, recall.type_id);
    EXPECT_EQ(keeper, recall.owner);
    EXPECT_EQ(conditions, recall.piece_conditions);
    EXPECT_EQ(&paid_x, recall.cost_calculation);
    EXPECT_EQ(cip_spawn_variable, recall.activation_type);
    EXPECT_EQ(1, recall.activation_cost);
    EXPECT_EQ("Recall", recall.desc);
    EXPECT_EQ("Set one off again.", recall.desc_long);
}

// At cost 2, Moss is offered from the reserves, so offers are not limited to pieces in play. The
// Thorn-only condition at cost 2 and a null calculation both leave nothing to offer.
TEST_F(CipActivatorTest, OffersEachComesIntoPlayAbilityOfThePiecesOfTheCalculatedCostAndAlwaysReports) {
    struct offer_case {
        const char* name;
        calculation* cost;
        condition_list conditions;
        texts expected;
    } cases[] = {
        {"cost 2", &two, {}, {cip_offer_text("Sprout", "Bloom"), cip_offer_text("Sprout", "Seed"), cip_offer_text("Moss", "Spore")}},
        {"cost 3", &three, {}, {cip_offer_text("Thorn", "Prick")}},
        {"cost 1: Stone's is no comes-into-play ability", &one, {}, {}},
        {"cost 2, only Thorn", &two, {&named_thorn}, {}},
        {"no calculation", nullptr, {}, {}},
    };
    for (const offer_case& c : cases) {
        SCOPED_TRACE(c.name);
        activate_cip_ability recall(keeper, c.conditions, c.cost, cip_spawn, 0, "Recall", "");
        recall.player = &t.silver;
        resolutions.clear();
        action_group_list out;
        // execute answers false in every case. The offers land in pending_actions rather than in
        // out.
        EXPECT_FALSE(recall.execute(&g, out));
        texts shown;
        for (const action* a : recall.pending_actions) shown.push_back(a->to_string());
        EXPECT_EQ(c.expected, shown);
        // The activator's own resolution is logged even when it offers nothing.
        EXPECT_EQ(texts({"Recall:10032:0"}), resolutions.lines);
        // Temporaries are released between cases so that one case's pooled offers do not leak into
        // the next.
        g.release_temporaries();
    }
}

// Sprout and Moss both cost 2, so 2 appears once. Stone's 1 is absent because Echo is no
// comes-into-play ability.
TEST_F(CipActivatorTest, XValuesAreTheDistinctPrintedCostsInOrderExceptForAPersonOutsideASearch) {
    activate_cip_ability recall(keeper, {}, &paid_x, cip_spawn_variable, 0, "Recall", "");
    recall.player = &t.silver;
    EXPECT_EQ((std::vector<int>{2, 3}), x_values(recall));

    t.silver.is_human = true;
    // A person gets no list, unless some player is searching. Here Gold's search is enough, even
    // though Silver is the human.
    EXPECT_TRUE(x_values(recall).empty());
    t.gold.is_searching = true;
    EXPECT_EQ((std::vector<int>{2, 3}), x_values(recall));
    t.gold.is_searching = false;

    t.silver.is_human = false;
    activate_cip_ability thorns_only(keeper, {&named_thorn}, &paid_x, cip_spawn_variable, 0, "Recall", "");
    thorns_only.player = &t.silver;
    EXPECT_EQ((std::vector<int>{3}), x_values(thorns_only));
    // A fixed cost lists the values too, and answers that it is not variable.
    activate_cip_ability fixed(keeper, {}, &two, cip_spawn, 0, "Recall", "");
    fixed.player = &t.silver;
    EXPECT_EQ((std::vector<int>{2, 3}), x_values(fixed));
}

// With paid X, a target needs points for the cheapest cost. The cheapest cost is 2, so 1 point
// fails and 2 points succeed.
TEST_F(CipActivatorTest, AValidTargetIsAComesIntoPlayAbilityOfAPieceOfTheRightOrAffordableCost) {
    struct target_case {
        const char* name;
        calculation* cost;
        int silver_points;
        bool expected;
    } cases[] = {
        {"cost 3", &three, 0, true},
        {"cost 1 has none", &one, 0, false},
        {"no calculation", nullptr, 0, false},
        {"paid X, 1 point", &paid_x, 1, false},
        {"paid X, 2 points", &paid_x, 2, true},
    };
    for (const target_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool is emptied first so that points do not accumulate across cases.
        t.silver.spawn_pool->clear(&g);
        t.silver.spawn_pool->add_points(&g, c.silver_points, false);
        activate_cip_ability recall(keeper, {}, c.cost, cip_spawn_variable, 0, "Recall", "");
        recall.player = &t.silver;
        EXPECT_EQ(c.expected, recall.has_valid_target(&g));
    }
}

TEST_F(CipActivatorTest, PayingXSetsOffAnAbilityOfAPieceOfCostXForItsController) {
    t.silver.spawn_pool->add_points(&g, 5, false);
    activate_cip_ability recall(keeper, {}, &paid_x, cip_spawn_variable, 0, "Recall", "");
    recall.player = &t.silver;
    // recall is a local, so it is removed from keeper again at the end, before it is destroyed.
    keeper->activated_abilities.push_back(&recall);
    // Prick acts for Silver until something gives it to Thorn's controller.
    prick.player = &t.silver;
    g.commit_frame(nullptr);
    const std::string before = dump_state(g);

    action_activate_x_cost_ability* activation = g.take_pooled<action_activate_x_cost_ability>();
    activation->init(&t.silver, &recall, 0, 3, 0, 3, &t.silver);
    // The frame of the activation is kept for the final undo. The pool falls from 5 to 2 after
    // paying 3.
    const int frame = g.execute_action(activation);
    EXPECT_EQ(2, t.silver.spawn_pool->points);
    g.build_legal_actions();
    // The single action is the queued Recall resolution. Running it logs Recall and leaves Prick,
    // the only cost-3 comes-into-play ability, on offer.
    ASSERT_EQ(1u, g.legal_actions.size());
    g.execute_action(g.legal_actions.front());
    EXPECT_EQ(texts({"Recall:10032:0"}), resolutions.lines);
    g.build_legal_actions();
    EXPECT_EQ(texts({cip_offer_text("Thorn", "Prick")}), offered());

    // Prick resolves for Gold, Thorn's controller.
    g.execute_action(g.legal_actions.front());
    g.build_legal_actions();
    ASSERT_EQ(1u, g.legal_actions.size());
    // The legal action is the Prick ability object itself, and it is executed directly.
    EXPECT_EQ(&prick, g.legal_actions.front());
    g.execute_action(&prick);
    // The bonus goes to Gold at index 1, not to Silver.
    EXPECT_EQ(1, g.bonus_spawn_points[1]);
    EXPECT_EQ(0, g.bonus_spawn_points[0]);
    EXPECT_EQ(texts({"Recall:10032:0", "Prick:19003:0-untargeted"}), resolutions.lines);
    EXPECT_TRUE(g.resolution_stack.empty());

    // The state is committed, then undone to the activation's frame. The dump must match the one
    // taken before the activation.
    g.commit_frame(nullptr);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
    keeper->activated_abilities.clear();
}

// A search pays X over and over, setting off the first or the last of the
// offered abilities, and takes each use back: once warm, a use allocates
// nothing and undoes exactly.
TEST_F(CipActivatorTest, AWarmUseInASearchAllocatesNothingAndUndoesExactly) {
    t.silver.spawn_pool->add_points(&g, 5, false);
    activate_cip_ability recall(keeper, {}, &paid_x, cip_spawn_variable, 0, "Recall", "");
    recall.player = &t.silver;
    keeper->activated_abilities.push_back(&recall);
    // The log is switched off so that the search rounds add no lines to it.
    resolutions.writing = false;
    begin_searching(g, t.silver);
    const std::string before = dump_state(g);

    std::vector<int> values;
    // The reserve means that clearing and refilling values in the counted rounds needs no new
    // storage.
    values.reserve(8);
    int played = 0;
    // Each round plays every offered X, once taking the first offer and once the last, and
    // search_step takes each play back.
    auto round = [&] {
        values.clear();
        bool allow_zero = false;
        recall.get_x_payment_options(&g, values, &allow_zero);
        for (int x : values) {
            for (bool take_last : {false, true}) {
                // search_step reports how many actions it played, and that count is summed here.
                played += search_step(
                    g,
                    [&](game_state& game) {
                        action_activate_x_cost_ability* activation =
                            game.take_pooled<action_activate_x_cost_ability>();
                        activation->init(&t.silver, &recall, 0, x, 0, x, &t.silver);
                        return game.execute_action(activation);
                    },
                    take_last);
            }
        }
    };
    round();
    // Sprout and Moss cost 2, Thorn 3, Stone's Echo is no comes-into-play
    // ability.
    EXPECT_EQ(std::vector<int>({2, 3}), values);
    // Twenty warm rounds follow the first, making 21 rounds in all.
    for (int warm = 0; warm < 20; ++warm) round();
    EXPECT_EQ(before, dump_state(g));
    // 21 rounds × 2 values of X × 2 choices × at least 3 actions each gives 252.
    EXPECT_GE(played, 21 * 2 * 2 * 3);
    // Without counting support, the test stops here after the undo checks have already passed.
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    start_counting_allocations();
    for (int n = 0; n < 10; ++n) round();
    // Once warm, ten rounds must allocate nothing.
    EXPECT_EQ(0, stop_counting_allocations());
    EXPECT_EQ(before, dump_state(g));
    // This removes the local recall from keeper before it goes out of scope.
    keeper->activated_abilities.clear();
}

}  // namespace
