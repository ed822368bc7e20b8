// The conditions that test a player: where a piece stands against the
// player's spawn row, and whether the player is the one the ability acts
// for.

#include <gtest/gtest.h>

#include <string>

#include "conditions/player_has_spawn_row_where_piece_is.h"
#include "conditions/player_is_ability_controller.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/condition_board.h"

namespace {

TEST(PlayerConditions, SpawnRowGoesByTheCellBehindThePieceForThatSide) {
    condition_board b;
    player_has_spawn_row_where_piece_is spawn_row;
    EXPECT_EQ(CONDITION_TYPE_PLAYER_HAS_SPAWN_ROW_WHERE_PIECE_IS, spawn_row.type_id);
    EXPECT_EQ("Player has spawn row where piece is", spawn_row.get_description());
    struct row {
        const char* where;
        bool for_silver;
        bool for_gold;
    };
    const row rows[] = {
        {"C5", true, false}, {"A5", true, false}, {"E5", true, false},  {"C1", false, true},
        {"E1", false, true}, {"C3", false, false}, {"B4", false, false}, {"D2", false, false},
        {"ZONE_GOLD_RESERVES", true, true},   {"ZONE_SILVER_GRAVEYARD", true, true},
        {"ZONE_GOLD_OUT_OF_PLAY", true, true},
    };
    for (const row& r : rows) {
        b.move(b.scout, r.where);
        // Neither the ability nor the piece's owner plays a part.
        EXPECT_EQ(r.for_silver, spawn_row.test_player(&b.game, &b.seer_ability, b.scout, &b.silver)) << r.where;
        EXPECT_EQ(r.for_gold, spawn_row.test_player(&b.game, nullptr, b.scout, &b.gold)) << r.where;
    }
    // Gold's portal C5 is still a cell of Silver's back row.
    b.move(b.scout, b.gold.portal);
    EXPECT_TRUE(spawn_row.test_player(&b.game, nullptr, b.scout, &b.silver));
}

TEST(PlayerConditions, AbilityControllerIsThePlayerTheAbilityActsFor) {
    condition_board b;
    player_is_ability_controller controller;
    EXPECT_EQ(CONDITION_TYPE_PLAYER_IS_ABILITY_CONTROLLER, controller.type_id);
    EXPECT_EQ("Player is ability controller", controller.get_description());
    EXPECT_TRUE(controller.test_player(&b.game, &b.seer_ability, b.seer, &b.silver));
    EXPECT_FALSE(controller.test_player(&b.game, &b.seer_ability, b.seer, &b.gold));
    // Acting for Gold, though Silver owns and controls the piece.
    b.seer_ability.player = &b.gold;
    EXPECT_TRUE(controller.test_player(&b.game, &b.seer_ability, b.sentry, &b.gold));
    EXPECT_FALSE(controller.test_player(&b.game, &b.seer_ability, b.seer, &b.silver));
    EXPECT_FALSE(controller.test_player(&b.game, nullptr, b.seer, &b.silver));
    EXPECT_FALSE(controller.test_player(&b.game, nullptr, b.seer, &b.gold));
}

// A player condition in a list of another family rejects every candidate,
// and answering allocates nothing.
TEST(PlayerConditions, OtherTestsAnswerFalseAndNothingIsAllocated) {
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    condition_board b;
    player_has_spawn_row_where_piece_is spawn_row;
    player_is_ability_controller controller;
    bool resolve = true;
    int answers = 0;
    start_counting_allocations();
    for (condition* c : {static_cast<condition*>(&spawn_row), static_cast<condition*>(&controller)}) {
        answers += c->test_piece(&b.game, &b.seer_ability, b.raider);
        answers += c->test_zone(&b.game, &b.seer_ability, b.raider, b.raider, &b.silver, b.at("C5"));
        answers += c->test_situation(&b.game, &b.seer_ability);
        answers += c->test_trigger(&b.game, &b.seer_ability, nullptr, &resolve);
        answers += c->test_player(&b.game, &b.seer_ability, b.raider, &b.silver);
    }
    const long allocations = stop_counting_allocations();
    EXPECT_EQ(0, allocations);
    EXPECT_EQ(2, answers);  // the two player tests
    EXPECT_TRUE(resolve);
}

}  // namespace
