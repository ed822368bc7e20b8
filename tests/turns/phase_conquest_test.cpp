/*
 * Checks how the conquest phase scores a turn: each player's conquest points, the single victory
 * point awarded to the winner, the tie, the end of the game and the events sent. Building the
 * phase's actions does the scoring and returns the one action that ends the phase. The fixture's
 * commit is the base that undo_open_changes returns to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_goto_next_phase.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/test_game.h"
#include "turns/phase_conquest.h"

namespace {

// C3 scores 2 for Silver only, E5 scores 3 for Gold only.
struct PhaseConquestTest : ::testing::Test {
    test_game t;
    game_state& game = t.game;
    phase_conquest conquest;
    event_recorder events;

    PhaseConquestTest() {
        make_scoring("ZONE_C3", 0, 2);
        make_scoring("ZONE_E5", 1, 3);
        events.listen(game, {EVENT_ID_AWARD_WON_TURN, EVENT_ID_CONQUEST_TIE, EVENT_ID_TURN_ENDED, EVENT_ID_INFO});
        game.commit_frame(nullptr);
    }

    // Sets the three marks a side's scoring reads: the flag, the value and the cell's bit in that
    // side's scoring mask.
    void make_scoring(const char* name, int side, int value) {
        zone* z = game.get_zone_by_name(name);
        z->scoring_cell[side] = true;
        z->conquest_value[side] = value;
        game.scoring_cell_masks[side] |= z->mask;
    }

    action* build() {
        action_group* group = conquest.handle(&game, PHASE_STEP_BUILD_ACTIONS);
        EXPECT_EQ(1u, group->size());
        return group->front();
    }
};

TEST_F(PhaseConquestTest, AScoringCellCountsOnceHoweverManyPiecesClaimIt) {
    t.add_piece(&t.silver, "First", "ZONE_C3");
    t.add_piece(&t.silver, "Second", "ZONE_C3");
    // A cell that scores only for Gold gives Silver nothing; reserves neither.
    t.add_piece(&t.silver, "Astray", "ZONE_E5");
    t.add_piece(&t.silver, "Waiting", "ZONE_SILVER_RESERVES");

    // Two Silver pieces in C3 give its value of 2 once, not 4, and E5 adds nothing for Silver.
    EXPECT_EQ(2, conquest.conquest_points(&game, &t.silver));
    EXPECT_EQ(0, conquest.conquest_points(&game, &t.gold));
    build();
    EXPECT_EQ(1, game.victory_points[0]);
    EXPECT_EQ(0, game.victory_points[1]);
    EXPECT_EQ("4000 Silver won this turn: 2 - 0 -", events.lines().at(0));
}

TEST_F(PhaseConquestTest, TheWinnersPointsComeFirstAndBonusConquestCounts) {
    t.add_piece(&t.gold, "Holder", "ZONE_E5");
    // Bonus conquest adds to claimed cells: Gold gets 3 + 2 = 5 and Silver 0 + 1 = 1, and the
    // winner's 5 is printed first.
    game.bonus_conquest[1] = 2;
    game.bonus_conquest[0] = 1;
    build();
    EXPECT_EQ("4000 Gold won this turn: 5 - 1 -", events.lines().at(0));
    EXPECT_EQ(1, game.victory_points[1]);
}

TEST_F(PhaseConquestTest, ATieAwardsNothingButStillLetsVictoryPointsEndTheGame) {
    game.victory_points[1] = 2;
    action* next = build();
    ASSERT_EQ(1u, events.lines().size());
    EXPECT_EQ("4001 Tie of conquest points, no victory points awarded -", events.lines()[0]);
    EXPECT_EQ(0, game.victory_points[0]);
    EXPECT_EQ(2, game.victory_points[1]);
    // Both sides have 0 conquest points, yet the tie still marks the turn scored.
    EXPECT_TRUE(game.turn_scored);
    // The end of the phase belongs to the side ahead on victory points.
    ASSERT_EQ(action_goto_next_phase::class_type_id, next->type_id);
    EXPECT_EQ(&t.gold, next->player);

    // Undoing the build takes the scoring back.
    game.undo_open_changes();
    EXPECT_FALSE(game.turn_scored);
}

TEST_F(PhaseConquestTest, AWonTurnThatReachesTheVictoryTotalEndsTheGame) {
    t.add_piece(&t.silver, "Holder", "ZONE_C3");
    // Silver is one point short of the total, so the won turn's single point reaches it.
    game.victory_points[0] = victory_needed_to_win - 1;
    EXPECT_FALSE(game.is_game_over());
    build();
    EXPECT_EQ(victory_needed_to_win, game.victory_points[0]);
    EXPECT_TRUE(game.is_game_over());

    // Taking the scoring back takes the end of the game back with it.
    game.undo_open_changes();
    EXPECT_EQ(victory_needed_to_win - 1, game.victory_points[0]);
    EXPECT_FALSE(game.is_game_over());
}

TEST_F(PhaseConquestTest, APlayerWhoScoresNoClaimsKeepsOnlyItsBonus) {
    t.add_piece(&t.silver, "Holder", "ZONE_C3");
    game.bonus_conquest[0] = 1;
    // Refuses only for Silver. For any other player it returns false without writing an answer,
    // which leaves the check to the rest.
    bool_player_hook refuse = [this](bool* answer, game_state*, player* p) {
        if (p != &t.silver) return false;
        *answer = false;
        return true;
    };
    register_hook(&game, game.scores_conquest_for_claiming_checks, HOOK_LAYER_REPLACE, &refuse);
    // With claims refused, Silver's 2 from C3 drops out and only the bonus of 1 is left.
    EXPECT_EQ(1, conquest.conquest_points(&game, &t.silver));
    game.undo_open_changes();
}

TEST_F(PhaseConquestTest, ASearchHearsTheTieAndTheAwardWithoutTheirTexts) {
    // While a side searches, the events are still sent but carry no text.
    t.silver.is_human = true;
    t.silver.is_searching = true;
    build();
    EXPECT_EQ(std::vector<std::string>{"4001 -"}, events.lines());
    game.undo_open_changes();

    events.clear();
    t.add_piece(&t.silver, "Holder", "ZONE_C3");
    action* next = build();
    // The search flag is cleared only after the build, since the build is what sends the events.
    t.silver.is_searching = false;
    EXPECT_EQ(1, game.victory_points[0]);
    EXPECT_EQ(&t.silver, next->player);
    EXPECT_EQ(std::vector<std::string>{"4000 -"}, events.lines());
}

TEST_F(PhaseConquestTest, LeavingThePhaseEndsTheTurnBeforeSayingSo) {
    conquest.handle(&game, PHASE_STEP_EXIT);
    ASSERT_EQ(2u, events.lines().size());
    // The turn-ended event 202 comes before the info line that names it.
    EXPECT_EQ("202 -", events.lines()[0]);
    EXPECT_EQ("1 The current turn has ended 202", events.lines()[1]);
}

}  // namespace
