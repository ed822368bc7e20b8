/*
 * Tests action_goto_next_phase on a phase list whose slots all hold marking_phase, except slot 0,
 * which holds the real initiative phase. Each enter and exit step leaves a journaled key in
 * ability_values, and a listener records event ids, texts and data. The tests check four cases.
 * One action exits, clears phase lists such as struck_zones and enters the next phase in a single
 * undoable frame. Groups queued by the exit resolve before the entry, with the action pending
 * again. A decisive conquest is left without entering a new phase. Initiative is left only once it
 * is decided and nothing is queued.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "actions/action_goto_next_phase.h"
#include "foundation/enumerations.h"
#include "game/action_group.h"
#include "game/game_state.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/scripted_action.h"
#include "support/state_dump.h"
#include "support/test_game.h"
#include "turns/phase_initiative.h"
#include "turns/phase_sequence.h"

namespace {

// A phase whose enter and exit steps each leave a journaled trace in
// ability_values (key 1000 + phase id for the entry, 2000 + id for the exit).
class marking_phase : public phase {
public:
    // The index is read at call time, so on exit it gives the phase being left and on enter the
    // phase just entered. Returning nullptr queues no group.
    action_group* handle(game_state* game, phase_step step) override {
        int id = game->phases->phase_id_at(game->phases->current_index());
        if (step == PHASE_STEP_ENTER) game->journal_set_map_int_int(&game->ability_values, 1000 + id, 1, true);
        if (step == PHASE_STEP_EXIT) game->journal_set_map_int_int(&game->ability_values, 2000 + id, 1, true);
        return nullptr;
    }
};

struct GotoNextPhaseTest : ::testing::Test {
    test_game t;
    game_state& game = t.game;
    marking_phase marking;
    phase_initiative initiative;
    std::vector<std::string> events;
    // The data pointer is printed as an integer, so "204 3" reads as event 204 with data 3 and an
    // empty text.
    event_listener recorder = [this](int id, game_state*, const std::string& text, void* data) {
        events.push_back(std::to_string(id) + (text.empty() ? "" : " " + text) + " " +
                         std::to_string(reinterpret_cast<std::intptr_t>(data)));
    };

    GotoNextPhaseTest() {
        // Slot 0 gets the real initiative phase so its decision rules apply; every other slot only
        // leaves marks.
        for (phase*& object : game.phases->phases) object = &marking;
        game.phases->phases[0] = &initiative;
        // The recorder hears info, phase exit and event 409.
        for (int id : {static_cast<int>(EVENT_ID_INFO), static_cast<int>(EVENT_ID_PHASE_EXIT), 409}) game.add_event_listener(id, &recorder);
        // Committing here puts the listeners into the base frame, so later undos do not remove
        // them.
        game.commit_frame(nullptr);
    }

    action_goto_next_phase* make_goto() {
        action_goto_next_phase* go = game.take_pooled<action_goto_next_phase>();
        go->init(&t.silver);
        return go;
    }
};

TEST_F(GotoNextPhaseTest, LeavesEmptiesThePhaseListsAndEntersAndOneUndoTakesAllBack) {
    t.set_phase(PHASE_ID_ACTION2_P2);
    // The struck zone is journaled, so the test can see the phase change empty it and the undo
    // bring it back.
    game.journal_zone_list(1, &game.struck_zones, game.get_zone_by_name("ZONE_C3"));
    game.commit_frame(nullptr);
    const std::string before = dump_state(game);
    action_goto_next_phase* go = make_goto();
    EXPECT_EQ("Proceed to next phase", go->to_string());

    int frame = game.execute_action(go);

    EXPECT_EQ(7, game.phases->current_index());
    // State 2 means finished; the undo returns it to 1.
    EXPECT_EQ(2, go->state);
    EXPECT_TRUE(game.struck_zones.empty());
    EXPECT_EQ(1, game.ability_values[2000 + PHASE_ID_ACTION2_P2]);
    EXPECT_EQ(1, game.ability_values[1000 + PHASE_ID_CONQUEST]);
    game.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(game));
    EXPECT_EQ(1, go->state);
}

TEST_F(GotoNextPhaseTest, AbilitiesTriggeredByTheExitResolveBeforeTheNextPhaseIsEntered) {
    t.set_phase(PHASE_ID_ACTION1_P1);
    scripted_action ability("ability", &t.gold);
    action_group triggered{&ability};
    event_listener trigger = [&](int, game_state* g, const std::string&, void*) { g->queue_action_group(&triggered); };
    game.add_event_listener(EVENT_ID_PHASE_EXIT, &trigger);
    action_goto_next_phase* go = make_goto();

    game.execute_action(go);
    // The exit has happened but the triggered group must resolve first, so the only legal action
    // is the ability.
    EXPECT_EQ(3, game.phases->current_index());
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(&ability, game.legal_actions[0]);
    game.execute_action(&ability);

    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(go, game.legal_actions[0]);
    // The trigger is removed so the second execution does not queue it again, and the count of
    // "204 3" proves the phase was left once.
    game.remove_event_listener(EVENT_ID_PHASE_EXIT, &trigger);
    game.execute_action(go);
    EXPECT_EQ(4, game.phases->current_index());
    EXPECT_TRUE(game.resolution_stack.empty());
    // The phase was left once.
    EXPECT_EQ(1, std::count(events.begin(), events.end(), "204 3"));
}

TEST_F(GotoNextPhaseTest, TheConquestOfADecisiveTurnIsLeftButNoPhaseIsEntered) {
    t.set_phase(PHASE_ID_CONQUEST);
    game.turn_scored = true;
    game.victory_points[0] = 6;
    game.victory_points[1] = 3;

    // A scored turn with 6 points against 3 is left without a next phase being entered, and
    // execute returns false.
    EXPECT_FALSE(make_goto()->execute(&game, *game.take_group_list()));
    EXPECT_EQ(7, game.phases->current_index());
    EXPECT_EQ(1, game.ability_values[2000 + PHASE_ID_CONQUEST]);
    EXPECT_EQ(0u, game.ability_values.count(1000 + PHASE_ID_INITIATIVE));
}

TEST_F(GotoNextPhaseTest, TheInitiativePhaseIsLeftOnlyOnceDecidedAndWithNothingQueued) {
    action_goto_next_phase* go = make_goto();
    game.initiative_rolls[0] = 5;

    // Gold has not rolled: nothing happens and the action is finished.
    EXPECT_FALSE(go->execute(&game, *game.take_group_list()));
    EXPECT_TRUE(game.changes.empty());

    // Queued groups go first; the action waits for them unchanged.
    game.initiative_rolls[1] = 2;
    // The triggered group is queued after both rolls exist, so only the queue holds the action
    // back.
    scripted_action ability("ability", &t.gold);
    action_group triggered{&ability};
    game.queue_action_group(&triggered);
    game.commit_frame(nullptr);
    // True means the action waits, and nothing was journaled or announced meanwhile.
    EXPECT_TRUE(go->execute(&game, *game.take_group_list()));
    EXPECT_TRUE(game.changes.empty());
    EXPECT_TRUE(events.empty());

    // The triggered queue is emptied through the journal, which clears the way for the phase
    // change.
    game.journal_action_group_list(3, &game.triggered_queue, nullptr);
    EXPECT_FALSE(go->execute(&game, *game.take_group_list()));
    EXPECT_EQ(1, game.phases->current_index());
    EXPECT_EQ((std::vector<std::string>{"204 0", "1 Exiting phase phase 0 204", "409 0",
                                        "1 Both players have resolved rolling initiative 409",
                                        "1 Entering phase phase 1 203"}),
              events);
}

TEST(InitiativeDecided, FollowsTheFirstTurnAndLaterTurnRules) {
    struct case_row {
        int turn, silver, gold, silver_points, gold_points;
        bool decided;
    } rows[] = {
        {1, -1, 3, 0, 0, false}, {1, 4, -1, 0, 0, false}, {1, 1, 4, 0, 0, false}, {1, 3, 3, 0, 0, false},
        {1, 6, 2, 0, 0, true},   {2, 3, 3, 2, 1, true},   {2, 3, 3, 2, 2, false}, {2, 1, 4, 0, 0, true},
        {2, 1, 1, 0, 0, false},
    };
    // On turn 1, rows with a missing roll (-1), 1 against 4 or 3 against 3 expect undecided, and 6
    // against 2 expects decided. On turn 2, a 3-3 tie is decided at 2 points to 1 but not at 2 to
    // 2.
    for (const case_row& row : rows) {
        test_game t;
        phase_initiative initiative;
        t.game.turn = row.turn;
        t.game.initiative_rolls[0] = row.silver;
        t.game.initiative_rolls[1] = row.gold;
        t.game.victory_points[0] = row.silver_points;
        t.game.victory_points[1] = row.gold_points;
        EXPECT_EQ(row.decided, initiative.initiative_decided(&t.game))
            << row.turn << " " << row.silver << " " << row.gold << " " << row.silver_points << " "
            << row.gold_points;
    }
}

}  // namespace
