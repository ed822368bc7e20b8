/*
 * Checks how the initiative phase gathers both rolls and settles who goes first. A roll of -1
 * means not rolled yet. The phase offers a roll to Silver and then to Gold. Once both have rolled,
 * it offers either a reroll or the action that ends the phase, after setting the first, second and
 * action players. The decision table covers the first turn, ties broken by victory points and the
 * tournament rule, and further rows push the modified rolls to the int limits.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "actions/action_goto_next_phase.h"
#include "actions/action_reroll_initiative.h"
#include "actions/action_roll_initiative.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "foundation/saturating.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/event_recorder.h"
#include "support/test_game.h"
#include "turns/phase_initiative.h"
#include "turns/phase_sequence.h"

namespace {

struct PhaseInitiativeTest : ::testing::Test {
    test_game t;
    game_state& game = t.game;
    phase_initiative initiative;
    event_recorder events;
    // tournament_initiative is a global rule that the table changes, so the destructor puts it
    // back for later tests.
    bool saved_tournament = tournament_initiative;

    PhaseInitiativeTest() {
        // The sequence's first slot points to this fixture's phase object.
        game.phases->phases[0] = &initiative;
        events.listen(game, {EVENT_ID_INFO, EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE});
        game.commit_frame(nullptr);
    }
    ~PhaseInitiativeTest() override { tournament_initiative = saved_tournament; }

    void set_rolls(int silver, int gold) {
        game.initiative_rolls[0] = silver;
        game.initiative_rolls[1] = gold;
    }
    // The one action the phase offers now.
    action* offered() {
        action_group* group = initiative.handle(&game, PHASE_STEP_BUILD_ACTIONS);
        EXPECT_NE(nullptr, group);
        // EXPECT_NE does not stop the test, so returning here keeps a missing group from being
        // dereferenced.
        if (group == nullptr) return nullptr;
        EXPECT_EQ(1u, group->size());
        return group->front();
    }
};

TEST_F(PhaseInitiativeTest, SilverRollsFirstThenGold) {
    action* first = offered();
    // The roll action is played by Silver for Silver, and rolling_player names whose roll it is.
    ASSERT_EQ(action_roll_initiative::class_type_id, first->type_id);
    EXPECT_EQ(&t.silver, first->player);
    EXPECT_EQ(&t.silver, static_cast<action_roll_initiative*>(first)->rolling_player);

    set_rolls(3, -1);
    action* second = offered();
    ASSERT_EQ(action_roll_initiative::class_type_id, second->type_id);
    EXPECT_EQ(&t.gold, static_cast<action_roll_initiative*>(second)->rolling_player);

    // A reroll that cleared Silver alone asks Silver again, before Gold.
    set_rolls(-1, 4);
    EXPECT_EQ(&t.silver, offered()->player);
}

// The decision table: who rerolls, or who wins the initiative.
TEST_F(PhaseInitiativeTest, DecisionFollowsTheFirstTurnTournamentAndTieRules) {
    enum outcome { SILVER_WINS, GOLD_WINS, REROLL };
    struct row {
        const char* label;
        int turn, silver, gold, silver_vp, gold_vp;
        bool tournament;
        int last_silver, last_gold;
        outcome result;
        bool reroll_by_silver, both;
        int event_id;
        const char* text;
    };
    const char* one_first = "Rerolling initiative : First turn 1 rolled";
    const char* tie_first = "Rerolling initiative : First turn tie";
    const char* tournament = "Rerolling initiative : Tournament initiative, a 1 was rolled last turn";
    const char* tie_later = "Rerolling initiative : Tie on roll and victory points";
    // On the first turn, any 1 is rerolled by the side that rolled it, with Gold first when both
    // did, and an equal roll is rerolled by both whatever the points. On later turns, a tie goes
    // to the side ahead on victory points and both reroll only when the points tie too. Under the
    // tournament rule, a 1 by either side last turn makes a 1 now a reroll, with Silver first when
    // both rolled 1.
    const row rows[] = {
        {"first turn, both 1: gold first", 1, 1, 1, 0, 0, false, -1, -1, REROLL, false, false, 402, one_first},
        {"first turn, silver 1", 1, 1, 5, 0, 0, false, -1, -1, REROLL, true, false, 402, one_first},
        {"first turn, gold 1", 1, 6, 1, 0, 0, false, -1, -1, REROLL, false, false, 402, one_first},
        {"first turn tie", 1, 4, 4, 0, 0, false, -1, -1, REROLL, true, true, 403, tie_first},
        {"first turn tie, victory points ignored", 1, 4, 4, 2, 0, false, -1, -1, REROLL, true, true, 403, tie_first},
        {"first turn, higher wins", 1, 6, 2, 0, 0, false, -1, -1, SILVER_WINS, false, false, 0, ""},
        {"first turn, gold higher", 1, 2, 5, 0, 0, false, -1, -1, GOLD_WINS, false, false, 0, ""},
        {"later tie, silver ahead", 3, 3, 3, 2, 1, false, 2, 4, SILVER_WINS, false, false, 0, ""},
        {"later tie, gold ahead", 3, 3, 3, 0, 1, false, 2, 4, GOLD_WINS, false, false, 0, ""},
        {"later tie, equal points", 3, 2, 2, 2, 2, false, 2, 4, REROLL, true, true, 403, tie_later},
        {"later, rule off: 1 is ordinary", 3, 1, 3, 0, 0, false, 1, 1, GOLD_WINS, false, false, 0, ""},
        {"later, rule off: 1 against 1 ties", 3, 1, 1, 0, 0, false, 1, 1, REROLL, true, true, 403, tie_later},
        {"tournament, silver 1 after a 1", 3, 1, 4, 0, 0, true, 5, 1, REROLL, true, false, 405, tournament},
        {"tournament, gold 1 after a 1", 3, 4, 1, 0, 0, true, 1, 5, REROLL, false, false, 405, tournament},
        {"tournament, both 1: silver first", 3, 1, 1, 0, 0, true, 1, 3, REROLL, true, false, 405, tournament},
        {"tournament, no 1 last turn", 3, 1, 4, 0, 0, true, 2, 5, GOLD_WINS, false, false, 0, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        game.turn = r.turn;
        set_rolls(r.silver, r.gold);
        game.victory_points[0] = r.silver_vp;
        game.victory_points[1] = r.gold_vp;
        tournament_initiative = r.tournament;
        game.last_initiative_roll[0] = r.last_silver;
        game.last_initiative_roll[1] = r.last_gold;
        // Clearing all four players lets each row show whether its decision set them.
        game.first_player = game.second_player = game.action_first_player = game.action_second_player = nullptr;

        action* a = offered();
        ASSERT_NE(nullptr, a);
        if (r.result == REROLL) {
            ASSERT_EQ(action_reroll_initiative::class_type_id, a->type_id);
            action_reroll_initiative* reroll = static_cast<action_reroll_initiative*>(a);
            EXPECT_EQ(r.reroll_by_silver ? &t.silver : &t.gold, reroll->player);
            EXPECT_EQ(r.both, reroll->both_players);
            EXPECT_EQ(r.event_id, reroll->event_id);
            EXPECT_EQ(r.text, reroll->to_string());
            EXPECT_EQ(nullptr, game.first_player);
        } else {
            player* winner = r.result == SILVER_WINS ? &t.silver : &t.gold;
            player* loser = r.result == SILVER_WINS ? &t.gold : &t.silver;
            ASSERT_EQ(action_goto_next_phase::class_type_id, a->type_id);
            EXPECT_EQ(winner, a->player);
            EXPECT_EQ(winner, game.first_player);
            EXPECT_EQ(loser, game.second_player);
            EXPECT_EQ(winner, game.action_first_player);
            EXPECT_EQ(loser, game.action_second_player);
        }
        // The phase may end exactly when no reroll is due, except under the
        // tournament rule, which only the offered reroll enforces.
        if (!r.tournament) {
            EXPECT_EQ(r.result != REROLL, initiative.initiative_decided(&game));
        }
        // Takes back the open changes the build made before the next row.
        game.undo_open_changes();
    }
}

// Rolls that rules from files push past the int range saturate, both at the
// same end: the tie goes by the dice, as the unbounded sums would send it,
// and a reroll is due only when the dice tie too (else none would ever end
// it).
TEST_F(PhaseInitiativeTest, ValuesSaturatedAtTheSameEndAreSettledByTheDice) {
    int bonus = 0;
    // Adds the row's bonus to every roll through add_clamped, so each modified roll sits at
    // INT_MAX or INT_MIN. For example, with INT_MAX the rolls 5 and 3 both become INT_MAX, and
    // only the dice, 5 over 3, can give Silver the initiative.
    int_player_hook boost = [&bonus](int* value, game_state*, player*) {
        // A -1 is left as it is, because it marks a roll not yet made and moving it would make it
        // read as a roll.
        if (*value == -1) return false;
        *value = add_clamped(*value, bonus);
        return true;
    };
    // The hook is pushed straight into the modify layer rather than through register_hook, so it
    // is cleared by hand at the end.
    game.initiative_roll_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&boost);
    enum outcome { SILVER_WINS, GOLD_WINS, REROLL };
    // In the INT_MIN rows, Gold's higher die wins even though Silver leads on points, and only a
    // tie of the dice lets the points decide.
    const struct {
        const char* label;
        int turn, bonus, silver_die, gold_die, silver_vp, gold_vp;
        outcome result;
    } rows[] = {
        {"first turn, silver's die higher", 1, INT_MAX, 5, 3, 0, 0, SILVER_WINS},
        {"first turn, gold's die higher", 1, INT_MAX, 3, 5, 0, 0, GOLD_WINS},
        {"first turn, dice tie", 1, INT_MAX, 4, 4, 0, 0, REROLL},
        {"later, the dice before the points", 3, INT_MIN, 2, 6, 1, 0, GOLD_WINS},
        {"later, dice tie: the points", 3, INT_MIN, 6, 6, 1, 0, SILVER_WINS},
        {"later, dice and points tie", 3, INT_MAX, 4, 4, 2, 2, REROLL},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        game.turn = r.turn;
        bonus = r.bonus;
        set_rolls(r.silver_die, r.gold_die);
        game.victory_points[0] = r.silver_vp;
        game.victory_points[1] = r.gold_vp;
        game.first_player = game.second_player = nullptr;
        action* a = offered();
        ASSERT_NE(nullptr, a);
        if (r.result == REROLL) {
            EXPECT_EQ(action_reroll_initiative::class_type_id, a->type_id);
        } else {
            ASSERT_EQ(action_goto_next_phase::class_type_id, a->type_id);
            EXPECT_EQ(r.result == SILVER_WINS ? &t.silver : &t.gold, game.first_player);
        }
        // With the tournament rule off here, decided must agree with the offered action in every
        // row.
        EXPECT_EQ(r.result != REROLL, initiative.initiative_decided(&game));
        game.undo_open_changes();
    }
    game.initiative_roll_modifiers.layers[HOOK_LAYER_MODIFY].clear();
}

TEST_F(PhaseInitiativeTest, DecidedPhaseAnnouncesBothValuesAndNotifiesEvenWhileSearching) {
    set_rolls(2, 4);
    offered();
    // The 401 event comes first, then the info line with both values.
    ASSERT_EQ(2u, events.lines().size());
    EXPECT_EQ("401 -", events.lines()[0]);
    EXPECT_EQ("1 Both players have rolled initiative, values are: Silver 2, Gold 4 401", events.lines()[1]);

    events.clear();
    // While Gold searches, only the event is sent, without the text.
    t.gold.is_searching = true;
    offered();
    t.gold.is_searching = false;
    ASSERT_EQ(1u, events.lines().size());
    EXPECT_EQ("401 -", events.lines()[0]);
}

TEST_F(PhaseInitiativeTest, LeavingThePhaseKeepsBothValuesForTheNextTurn) {
    set_rolls(6, 1);
    game.turn = 2;
    // Exit copies this turn's rolls into last_initiative_roll, which the tournament rule reads on
    // the next turn.
    initiative.handle(&game, PHASE_STEP_EXIT);
    EXPECT_EQ(6, game.last_initiative_roll[0]);
    EXPECT_EQ(1, game.last_initiative_roll[1]);
    game.undo_open_changes();
}

TEST_F(PhaseInitiativeTest, EnteringThePhaseStartsANewTurn) {
    game.turn = 3;
    set_rolls(4, 2);
    // Entering raises the turn from 3 to 4, clears both rolls to -1 and puts the sequence at
    // position 0.
    initiative.handle(&game, PHASE_STEP_ENTER);
    EXPECT_EQ(4, game.turn);
    EXPECT_EQ(-1, game.initiative_rolls[0]);
    EXPECT_EQ(-1, game.initiative_rolls[1]);
    EXPECT_EQ(0, game.phases->current_index());
}

}  // namespace
