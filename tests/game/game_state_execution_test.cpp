#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "actions/action_start_game.h"
#include "actions/action_undo_previous_action.h"
#include "foundation/count_limits.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "players/player.h"
#include "support/log_capture.h"
#include "support/endless_chain_pieces.h"
#include "support/piece_file_game.h"
#include "support/scripted_action.h"
#include "support/state_dump.h"
#include "support/test_game.h"

namespace {

struct ExecutionTest : ::testing::Test {
    test_game t;
    game_state& game = t.game;

    // Pushes one stack entry holding the groups, as committed state.
    void push_entry(std::initializer_list<action_group*> groups) {
        action_group_list* entry = game.take_group_list();
        entry->assign(groups.begin(), groups.end());
        game.journal_push_stack(&game.resolution_stack, entry);
        game.commit_frame(nullptr);
    }

    // The actions of the stack entry at the depth from the top, group by
    // group, by label: "[a|b][c]".
    std::string entry_text(size_t from_top) {
        const action_group_list* entry = game.resolution_stack[game.resolution_stack.size() - 1 - from_top];
        std::string text;
        for (const action_group* group : *entry) {
            text += "[";
            for (size_t i = 0; i < group->size(); ++i) text += (i ? "|" : "") + (*group)[i]->to_string();
            text += "]";
        }
        return text;
    }
};

TEST_F(ExecutionTest, FollowUpWorkIsStackedTriggersFirstThenOutThenTheActionThenTheRest) {
    scripted_action parent("parent", &t.silver);
    scripted_action a("a", &t.silver), b("b", &t.silver), x1("x1", &t.silver), x2("x2", &t.silver),
        y("y", &t.gold);
    action_group group_a{&a}, group_b{&b}, choices{&x1, &x2}, triggered{&y};
    a.parent = &parent;
    a.steps_left = 1;
    a.follow_ups = {&choices};
    a.triggers = {&triggered};
    push_entry({&group_a, &group_b});
    const std::string before = dump_state(game);
    const int last_frame = game.frame_counter;

    int frame = game.execute_action(&a);

    EXPECT_EQ(last_frame + 1, frame);
    EXPECT_TRUE(game.changes.empty());
    EXPECT_TRUE(game.triggered_queue.empty());
    ASSERT_EQ(4u, game.resolution_stack.size());
    EXPECT_EQ("[y]", entry_text(0));
    EXPECT_EQ("[x1|x2]", entry_text(1));
    EXPECT_EQ("[a]", entry_text(2));
    EXPECT_EQ("[b]", entry_text(3));
    ASSERT_EQ(1u, parent.heard.size());
    EXPECT_EQ(&a, parent.heard[0].child);
    EXPECT_TRUE(parent.heard[0].more);

    // The whole execution is one frame: undoing it restores the stack.
    game.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(game));
    EXPECT_EQ(0, a.executed);
    EXPECT_EQ(1, a.steps_left);

    // Played out: the trigger, then the choice, then the action's next step
    // (alone), then what was pending beside it.
    parent.heard.clear();
    game.execute_action(&a);
    for (action* next : {static_cast<action*>(&y), static_cast<action*>(&x2)}) {
        game.build_legal_actions();
        ASSERT_EQ(next, game.legal_actions.back());
        game.execute_action(next);
    }
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(&a, game.legal_actions[0]);
    game.execute_action(&a);
    EXPECT_EQ(2, a.executed);
    ASSERT_EQ(2u, parent.heard.size());
    EXPECT_FALSE(parent.heard[1].more);
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(&b, game.legal_actions[0]);
    game.execute_action(&b);
    EXPECT_TRUE(game.resolution_stack.empty());
}

TEST_F(ExecutionTest, PickingEachGroupOfAnEntryRemovesOnlyThatGroupAndTheLastPopsIt) {
    scripted_action a("a", &t.silver), b("b", &t.silver), c("c", &t.silver);
    action_group first{&a, &b}, second{&c};
    push_entry({&first, &second});

    game.execute_action(&c);
    ASSERT_EQ(1u, game.resolution_stack.size());
    EXPECT_EQ("[a|b]", entry_text(0));
    game.execute_action(&b);
    EXPECT_TRUE(game.resolution_stack.empty());
}

TEST_F(ExecutionTest, AnActionOfferedOutsideTheStackLeavesItAndClosesOneFrame) {
    scripted_action pending("pending", &t.silver), phase_move("move", &t.silver);
    action_group group{&pending};
    push_entry({&group});
    const int frames = static_cast<int>(game.frames.size());

    game.execute_action(&phase_move);

    EXPECT_EQ(frames + 1, static_cast<int>(game.frames.size()));
    ASSERT_EQ(1u, game.resolution_stack.size());
    EXPECT_EQ("[pending]", entry_text(0));
}

TEST_F(ExecutionTest, OnlyTheMainGameLogsTheActionAndOnlyOutsideASearch) {
    struct case_row {
        bool primary;
        bool searching;
        const char* expected;
    } rows[] = {
        {true, false, "Silver is executing \"Start game\"\n"},
        {false, false, ""},
        {true, true, ""},
    };
    for (const case_row& row : rows) {
        test_game fresh;
        fresh.game.is_primary = row.primary;
        fresh.gold.is_searching = row.searching;
        action_start_game* start = fresh.game.take_pooled<action_start_game>();
        start->init(&fresh.silver);
        log_capture log;
        fresh.game.execute_action(start);
        EXPECT_EQ(row.expected, log.text()) << row.primary << row.searching;
        EXPECT_TRUE(fresh.game.start_game_done);
    }
}

TEST_F(ExecutionTest, AHumanActionOtherThanTheUndoClearsTheUndoOfferAndSetsAMark) {
    t.gold.is_human = false;
    scripted_action human("human", &t.silver), computer("computer", &t.gold);
    action_undo_previous_action undo(&t.silver);

    game.offer_undo = true;
    game.execute_action(&computer);
    EXPECT_TRUE(game.offer_undo);
    EXPECT_TRUE(game.undo_marks.empty());
    game.execute_action(&undo);
    EXPECT_TRUE(game.offer_undo);
    EXPECT_TRUE(game.undo_marks.empty());
    int frame = game.execute_action(&human);
    EXPECT_FALSE(game.offer_undo);
    ASSERT_EQ(1u, game.undo_marks.size());
    EXPECT_EQ(frame, game.undo_marks.back());
}

// Each executed action counts for its turn, through the journal; a human's
// undo takes steps back with their count and is no step itself. The step
// past the turn's limit sets the draw flag, and undo takes both back.
TEST_F(ExecutionTest, EveryStepButTheUndoCountsForItsTurnAndUndoTakesTheCountBack) {
    t.gold.is_human = false;
    scripted_action human("human", &t.silver), computer("computer", &t.gold), last("last", &t.gold);
    action_undo_previous_action undo(&t.silver);
    ASSERT_EQ(0, game.turn_steps);

    const frame_number first = game.execute_action(&computer);
    game.execute_action(&human);
    EXPECT_EQ(2, game.turn_steps);
    game.execute_action(&undo);
    EXPECT_EQ(1, game.turn_steps);
    game.undo_to_frame(first);
    EXPECT_EQ(0, game.turn_steps);

    game.turn_steps = most_steps_in_one_turn;
    const frame_number over = game.execute_action(&last);
    EXPECT_TRUE(game.draw);
    EXPECT_TRUE(game.is_game_over());
    game.undo_to_frame(over);
    EXPECT_FALSE(game.draw);
    EXPECT_EQ(most_steps_in_one_turn, game.turn_steps);
}

// A chain of abilities is counted from the step the phase offered: what
// that step and every step taken from the stack or the queue after it set
// off. The next step the phase offers begins again; undo takes the count
// back.
TEST_F(ExecutionTest, AChainCountsWhatItSetsOffFromThePhasesStepOnAndUndoTakesTheCountBack) {
    scripted_action shift("shift", &t.silver), resolve("resolve", &t.gold), next("next", &t.silver);
    scripted_action echo1("echo1", &t.gold), echo2("echo2", &t.gold), echo3("echo3", &t.gold);
    action_group first{&echo1}, second{&echo2}, third{&echo3};
    shift.triggers = {&first, &second};
    resolve.triggers = {&third};
    game.commit_frame(nullptr);
    ASSERT_EQ(0, game.chain_triggers);

    const frame_number shifted = game.execute_action(&shift);
    EXPECT_EQ(2, game.chain_triggers);
    ASSERT_FALSE(game.resolution_stack.empty());
    game.execute_action(&resolve);
    EXPECT_EQ(3, game.chain_triggers);
    for (scripted_action* queued : {&echo3, &echo1, &echo2}) game.execute_action(queued);
    EXPECT_EQ(3, game.chain_triggers);
    ASSERT_TRUE(game.resolution_stack.empty());
    ASSERT_TRUE(game.triggered_queue.empty());
    const frame_number moved_on = game.execute_action(&next);
    EXPECT_EQ(0, game.chain_triggers);

    game.undo_to_frame(moved_on);
    EXPECT_EQ(3, game.chain_triggers);
    game.undo_to_frame(shifted);
    EXPECT_EQ(0, game.chain_triggers);
}

TEST_F(ExecutionTest, StartGameMarksTheGameStartedAndItsUndoOffersItAgain) {
    game.commit_frame(nullptr);
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    action* start = game.legal_actions[0];
    EXPECT_EQ("Start game", start->to_string());
    int frame = game.execute_action(start);
    EXPECT_TRUE(game.start_game_done);

    game.undo_to_frame(frame);
    EXPECT_FALSE(game.start_game_done);
    game.build_legal_actions();
    ASSERT_EQ(1u, game.legal_actions.size());
    EXPECT_EQ(action_start_game::class_type_id, game.legal_actions[0]->type_id);
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Each move sets off the next, so the turn never ends; once a turn has taken
// 5,000 steps the game ends in a draw, as a game that runs past its last
// turn does, where once it ran until the memory was gone. Every step of the
// chain is a decision, and a computer's search would once follow the chain
// from each of them on to that draw; now a search stops following a chain
// that has set off many abilities and scores it where it stands, so the
// game reaches its draw under every algorithm (the settings keep the run
// short; the time at the defaults is measured by the benchmarks).
TEST(TurnStepBound, AChainOfAbilitiesThatNeverEndsTheTurnEndsTheGameInADrawUnderEveryAlgorithm) {
    struct chain_game {
        const char* piece;
        const char* abilities;
        const char* move;
        std::vector<std::string> players;
    };
    const std::vector<chain_game> games = {
        {"Restless", restless_abilities, "'Wander': Move Restless",
         {"-o", "1", "-O", "1", "-m", "1", "-M", "2", "-t", "0", "-n", "1"}},
        {"Restless", restless_abilities, "'Wander': Move Restless",
         {"-o", "2", "-O", "2", "-r", "20", "-t", "0", "-n", "1"}},
        {"Tidecaller", tidecaller_abilities, "'Pull': Move Tidecaller",
         {"-o", "1", "-O", "1", "-M", "4", "-t", "0", "-n", "2"}},
        {"Tidecaller", tidecaller_abilities, "'Pull': Move Tidecaller",
         {"-o", "3", "-O", "3", "-r", "20", "-T", "2", "-M", "4", "-t", "2", "-n", "2"}},
    };
    for (const chain_game& c : games) {
        std::string arguments;
        for (const std::string& a : c.players) arguments += a + " ";
        SCOPED_TRACE(std::string(c.piece) + " " + arguments);
        small_pieces_play play;
        play.players = c.players;
        std::string log;
        const program_result r = play_small_pieces_game({{c.piece, c.abilities}}, log, play);
        ASSERT_EQ(0, r.exit_code) << output_tail(r);
        EXPECT_NE(std::string::npos, log.find("The game has ended due to an infinite loop, the game is a draw"));
        EXPECT_NE(std::string::npos, log.find("No winner; Final score: "));
        EXPECT_NE(std::string::npos, log.find(c.move));
        // The draw of the turn that never ends: its 5,000 steps are all in
        // the log.
        EXPECT_LE(static_cast<std::size_t>(most_steps_in_one_turn), count_of(log, " is executing \""));
    }
}

}  // namespace
