// The restrictions of encumbered spawn points: points for pieces that pass
// a filter, and points for spawn abilities only, asked directly and through
// a spawn pool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/piece_is_creature.h"
#include "conditions/spawn_point_match_piece.h"
#include "conditions/spawn_point_spawn_abilities_only.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/spawn_pool.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"

namespace {

// A piece condition with a fixed answer that records what it was asked.
class recording_condition : public condition {
public:
    explicit recording_condition(bool answer_) : condition("recording"), answer(answer_) {}
    bool test_piece(game_state*, ability* source, piece* candidate) override {
        ++asked;
        last_source = source;
        last_piece = candidate;
        return answer;
    }
    bool answer;
    int asked = 0;
    ability* last_source = nullptr;
    piece* last_piece = nullptr;
};

TEST(SpawnPointConditions, MatchPieceFiltersPiecesAndTheOwnersOfAbilities) {
    condition_board b;
    piece_is_creature creature;
    struct row {
        const char* what;
        condition_list filter;
        bool spawning_only;
        bool creature_piece, location_piece, creature_ability, location_ability;
    };
    test_activated_ability* beacon_ability = b.ability_of(b.beacon);
    const row rows[] = {
        {"empty filter", {}, false, true, true, true, true},
        {"empty filter, spawning only", {}, true, true, true, false, false},
        {"creatures", {&creature}, false, true, false, true, false},
        {"creatures, spawning only", {&creature}, true, true, false, false, false},
    };
    for (const row& r : rows) {
        spawn_point_match_piece restriction(r.filter, r.spawning_only);
        EXPECT_EQ(CONDITION_TYPE_SPAWN_POINT_MATCH_PIECE, restriction.type_id);
        EXPECT_EQ("Spawn point condition", restriction.get_description());
        EXPECT_EQ(r.creature_piece, restriction.test_spawn_piece(&b.game, b.seer)) << r.what;
        EXPECT_EQ(r.location_piece, restriction.test_spawn_piece(&b.game, b.beacon)) << r.what;
        EXPECT_EQ(r.creature_ability, restriction.test_spawn_ability(&b.game, &b.seer_ability)) << r.what;
        EXPECT_EQ(r.location_ability, restriction.test_spawn_ability(&b.game, beacon_ability)) << r.what;
        // A spawn-point condition answers none of the other tests.
        EXPECT_FALSE(restriction.test_piece(&b.game, &b.seer_ability, b.seer));
        EXPECT_FALSE(restriction.test_situation(&b.game, &b.seer_ability));
    }

    // A piece is asked about without an ability, an ability through its
    // owner with itself; the first refusal ends the walk.
    recording_condition refuses(false), accepts(true);
    spawn_point_match_piece restriction({&accepts, &refuses, &accepts}, false);
    EXPECT_FALSE(restriction.test_spawn_piece(&b.game, b.scout));
    EXPECT_EQ(nullptr, accepts.last_source);
    EXPECT_EQ(b.scout, refuses.last_piece);
    EXPECT_EQ(1, accepts.asked);
    EXPECT_FALSE(restriction.test_spawn_ability(&b.game, beacon_ability));
    EXPECT_EQ(beacon_ability, refuses.last_source);
    EXPECT_EQ(b.beacon, refuses.last_piece);
    EXPECT_EQ(2, accepts.asked);
    EXPECT_EQ(2, refuses.asked);
}

TEST(SpawnPointConditions, AbilitiesOnlyPaysForAbilitiesOnly) {
    condition_board b;
    spawn_point_spawn_abilities_only restriction;
    EXPECT_EQ(CONDITION_TYPE_SPAWN_POINT_ABILITIES_ONLY, restriction.type_id);
    EXPECT_EQ("Spawn point condition", restriction.get_description());
    for (piece* p : {b.seer, b.beacon, b.lurker}) EXPECT_FALSE(restriction.test_spawn_piece(&b.game, p));
    EXPECT_TRUE(restriction.test_spawn_ability(&b.game, &b.seer_ability));
    EXPECT_TRUE(restriction.test_spawn_ability(&b.game, b.ability_of(b.bastion)));
}

// Three restricted points in an otherwise empty pool, against a creature
// and a location that each cost three and the two-point cost of the
// creature's ability. Asking allocates nothing.
TEST(SpawnPointConditions, PoolEntriesPayOnlyForWhatTheirRestrictionAccepts) {
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    piece_is_creature creature;
    spawn_point_match_piece creatures({&creature}, false);
    spawn_point_match_piece creatures_spawning_only({&creature}, true);
    spawn_point_spawn_abilities_only abilities_only;
    struct row {
        const char* what;
        spawn_point_condition* restriction;
        bool creature_paid, location_paid, ability_paid;
    };
    const row rows[] = {
        {"creatures", &creatures, true, false, true},
        {"creatures, spawning only", &creatures_spawning_only, true, false, false},
        {"spawn abilities only", &abilities_only, false, false, true},
    };
    for (const row& r : rows) {
        condition_board b;
        b.recruit->spawn_cost = 3;
        b.beacon->spawn_cost = 3;
        b.move(b.beacon, "ZONE_SILVER_RESERVES");
        zone* spawn_cell = b.at("C5");
        spawn_pool* pool = b.game.spawn_pools[0];
        pool->add_encumbered_points(&b.game, 3, {r.restriction}, false, false);
        // Once, to warm what the cost rules reuse.
        pool->can_afford(&b.game, b.recruit, spawn_cell, &b.silver);
        start_counting_allocations();
        const bool creature_paid = pool->can_afford(&b.game, b.recruit, spawn_cell, &b.silver);
        const bool location_paid = pool->can_afford(&b.game, b.beacon, spawn_cell, &b.silver);
        const bool ability_paid = pool->usable_points(&b.game, &b.seer_ability, 2);
        const long allocations = stop_counting_allocations();
        EXPECT_EQ(0, allocations) << r.what;
        EXPECT_EQ(r.creature_paid, creature_paid) << r.what;
        EXPECT_EQ(r.location_paid, location_paid) << r.what;
        EXPECT_EQ(r.ability_paid, ability_paid) << r.what;
    }
}

}  // namespace
