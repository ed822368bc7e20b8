/*
 * Exercises the per-turn steps of game_state: starting a turn, granting spawn points, recording
 * the shift-or-strike choice of an action phase, assigning damage and rolling a d6. The fixture
 * ties each player to a spawn pool, names the eight phases that event texts quote, records a fixed
 * set of event ids as text lines and commits a first frame. Each test changes state, checks the
 * recorded lines, then takes the changes back with undo_open_changes or undo_to_frame. The
 * journal's undo is checked along with every step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/event_recorder.h"
#include "support/scripted_action.h"
#include "support/state_dump.h"
#include "support/test_effect.h"
#include "support/test_game.h"
#include "turns/phase_sequence.h"

namespace {

struct TurnStepsTest : ::testing::Test {
    test_game t;
    game_state& game = t.game;
    event_recorder events;

    TurnStepsTest() {
        // Silver is tied to pool 0 and gold to pool 1. Index 0 is silver's side throughout, as the
        // bonus at bonus_spawn_points[0] counted for silver below shows.
        t.silver.spawn_pool = game.spawn_pools[0];
        t.gold.spawn_pool = game.spawn_pools[1];
        // Event lines quote these names, as "Action 1 P1" in the choice test, so renaming a phase
        // changes the expected texts.
        game.phases->names = {"Initiative", "Spawn P1", "Spawn P2", "Action 1 P1",
                              "Action 2 P1", "Action 1 P2", "Action 2 P2", "Conquest"};
        // Only these ids are recorded; 407 is the id that the d6 roll line below starts with.
        events.listen(game, {EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_PLAYER_CALCULATED_SPAWN_POINTS,
                             EVENT_ID_CHOSE_FOR_ACTION_PHASE, EVENT_ID_DAMAGE_ASSIGNED, 407});
        // Committing here makes every later change an open change of a new frame, so
        // undo_open_changes in a test stops at this point and keeps the fixture's setup.
        game.commit_frame(nullptr);
    }
};

TEST_F(TurnStepsTest, StartingATurnResetsItAndUndoGivesTheOldTurnBack) {
    game.turn = 3;
    t.set_phase(PHASE_ID_CONQUEST);
    game.action_phase_modes[1] = 2;
    game.action_phase_modes[2] = 1;
    game.initiative_rolls[0] = 5;
    game.first_player = &t.gold;
    // The whole dump is compared after the undo, so every field start_turn touches must be
    // journalled for the test to pass.
    const std::string before = dump_state(game);

    game.start_turn();
    // The committed frame holds the start_turn changes; undoing to it below takes all of them
    // back.
    int frame = game.commit_frame(nullptr);

    EXPECT_EQ(4, game.turn);
    EXPECT_EQ(0, game.phases->current_index());
    for (int mode : game.action_phase_modes) EXPECT_EQ(0, mode);
    // start_turn sets the roll to -1, not to 0.
    EXPECT_EQ(-1, game.initiative_rolls[0]);
    EXPECT_EQ(nullptr, game.first_player);
    EXPECT_EQ((std::vector<std::string>{"201 Starting turn 4 -"}), events.lines());

    game.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(game));
}

// A new turn applies the same rules whether a side searches or not: the
// effects filed until it end, the pieces destroyed in the turn before are
// forgotten, its listeners hear it, and a position that victory points have
// decided stays over. Only the text is left out of a search.
TEST_F(TurnStepsTest, ANewTurnAppliesTheSameRulesInASearchAsInPlay) {
    piece* fallen = t.add_piece(&t.silver, "Fallen", "ZONE_SILVER_GRAVEYARD");
    game.turn = 1;
    t.set_phase(PHASE_ID_CONQUEST);
    // With turn_scored set and victory points at 7 to 6, is_game_over reports true after the new
    // turn starts, in both passes.
    game.turn_scored = true;
    game.victory_points[0] = 7;
    game.victory_points[1] = 6;
    game.destroyed_this_turn[1] = {fallen};
    game.commit_frame(nullptr);
    for (bool searching : {false, true}) {
        SCOPED_TRACE(searching ? "searching" : "playing");
        std::vector<std::string> ended;
        // The effect comes from the game's pool and appends its text to ended when it ends, which
        // is how the check below sees it expire.
        test_effect* e = game.take_pooled<test_effect>();
        e->init(&t.silver, "until the new turn", &ended);
        e->apply(&game);
        game.add_effect_until(EVENT_ID_NEW_TURN, e);
        // This frame is where each pass ends up again, so the second pass starts from the same
        // state as the first.
        const int position = game.commit_frame(nullptr);
        events.clear();

        // Setting gold's flag alone is enough for start_turn to drop the turn text; it is cleared
        // before the checks and the undo run.
        t.gold.is_searching = searching;
        game.start_turn();
        t.gold.is_searching = false;

        EXPECT_EQ(std::vector<std::string>{"until the new turn"}, ended);
        EXPECT_TRUE(game.expiring_effects.at(EVENT_ID_NEW_TURN)->empty());
        EXPECT_TRUE(game.power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
        EXPECT_TRUE(game.destroyed_this_turn[1].empty());
        EXPECT_TRUE(game.is_game_over());
        // In a search the line keeps its id and trailing dash but loses the text.
        EXPECT_EQ(std::vector<std::string>{searching ? "201 -" : "201 Starting turn 2 -"}, events.lines());
        // The uncommitted start_turn changes go first, then undoing to the frame removes the
        // committed effect, leaving the state from before the loop.
        game.undo_open_changes();
        game.undo_to_frame(position);
    }
}

TEST_F(TurnStepsTest, SpawnPointsOfTheTurnAddBothRollsTheBonusAndTheRulesPart) {
    game.initiative_rolls[0] = 4;
    game.initiative_rolls[1] = 2;
    game.bonus_spawn_points[0] = 1;
    // Rolls 4 and 2 with a bonus of 1 bring silver's stored count to 7, while the event line
    // reports 6, one less than that count.
    game.grant_turn_spawn_points(&t.silver);
    EXPECT_EQ(7, game.get_spawn_points(&t.silver));
    EXPECT_EQ((std::vector<std::string>{"601 Silver gets 6 spawn points this turn -"}), events.lines());
    // The grant is journalled: undoing the open changes takes silver back to 0.
    game.undo_open_changes();
    EXPECT_EQ(0, game.get_spawn_points(&t.silver));
}

TEST_F(TurnStepsTest, TheShiftOrStrikeChoiceGoesToThePlayersSlotForThePhase) {
    // Each row gives the phase, whether the first player chooses, the mode and the one slot of
    // action_phase_modes that must hold it.
    struct row {
        int phase_id;
        bool first;
        int mode;
        int slot;
        const char* text;
    };
    // Slots 0 to 3 follow the four action phases in order; mode 2 is reported as strike, while
    // modes 1 and 7 are both reported as shift.
    const row rows[] = {
        {PHASE_ID_ACTION1_P1, true, 1, 0, "800 Silver chose to shift for this action phase Action 1 P1 -"},
        {PHASE_ID_ACTION2_P1, true, 2, 1, "800 Silver chose to strike for this action phase Action 2 P1 -"},
        {PHASE_ID_ACTION1_P2, false, 2, 2, "800 Gold chose to strike for this action phase Action 1 P2 -"},
        {PHASE_ID_ACTION2_P2, false, 7, 3, "800 Gold chose to shift for this action phase Action 2 P2 -"},
    };
    game.first_player = &t.silver;
    game.second_player = &t.gold;
    for (const row& r : rows) {
        events.clear();
        t.set_phase(r.phase_id);
        game.choose_action_phase_mode(r.first ? &t.silver : &t.gold, r.mode);
        // Every other slot must still be 0, which holds only because each row is undone before the
        // next.
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(slot == r.slot ? r.mode : 0, game.action_phase_modes[slot]);
        EXPECT_EQ((std::vector<std::string>{r.text}), events.lines());
        game.undo_open_changes();
    }
}

TEST_F(TurnStepsTest, DamageAddsUpAndOnlyDamageOutsideCombatAwaitsHandling) {
    piece* target = t.add_piece(&t.gold, "Target", "ZONE_C3");
    scripted_action battle("battle", &t.silver);
    int heard_amount = 0;
    // The listener reads the amount of the single assignment from the event data, not the running
    // total.
    event_listener reader = [&](int, game_state*, const std::string&, void* data) {
        heard_amount = static_cast<event_info_damage_assigned*>(data)->amount;
    };
    game.add_event_listener(EVENT_ID_DAMAGE_ASSIGNED, &reader);
    // The starting damage of 1 goes through the journal, so it is an open change and is taken back
    // with the rest at the end.
    game.journal_set_map_ptr_int(&game.damage, target, 1, true);

    game.current_battle = &battle;
    // In a battle the 1 already marked plus 2 gives 3, and the outside-combat flag stays clear.
    EXPECT_TRUE(game.assign_damage(&t.silver, target, 2, 1, &battle));
    EXPECT_EQ(3, game.get_damage(target));
    EXPECT_FALSE(game.damage_outside_combat_pending);
    EXPECT_EQ(2, heard_amount);
    EXPECT_EQ("1 Assigned 2 damage to Target [total 3] 2004", events.lines().back());

    game.current_battle = nullptr;
    // With no current battle the same call sets the flag; the total goes from 3 to 4.
    game.assign_damage(&t.silver, target, 1, 16, nullptr);
    EXPECT_EQ(4, game.get_damage(target));
    EXPECT_TRUE(game.damage_outside_combat_pending);
    game.undo_open_changes();
    // Undoing clears the flag and takes damage to 0, below even the starting 1, since that set was
    // open too.
    EXPECT_FALSE(game.damage_outside_combat_pending);
    EXPECT_EQ(0, game.get_damage(target));
}

TEST_F(TurnStepsTest, AD6RollIsReportedOutsideASearchOnly) {
    // The seed makes the roll repeatable, yet the test only checks the 1 to 6 range and the line
    // quotes whatever value came out.
    game.seed_random(3);
    int value = game.roll_d6(&t.silver);
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 6);
    EXPECT_EQ((std::vector<std::string>{"407 Silver rolled a d6 die, result " + std::to_string(value) + " -"}),
              events.lines());
    // While silver searches, the roll adds no line, so only the first roll's line is there.
    t.silver.is_searching = true;
    game.roll_d6(&t.silver);
    t.silver.is_searching = false;
    EXPECT_EQ(1u, events.lines().size());
}

}  // namespace
