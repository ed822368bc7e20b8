#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "actions/action.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "journal/state_change.h"
#include "journal/journal_frame.h"
#include "players/player.h"

namespace {

// A game state with two players and one action per side, ready to commit.
struct JournalTest : ::testing::Test {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    action human_move;
    action computer_move;
    action undo_move;
    int value = 0;

    void SetUp() override {
        silver.is_silver = true;
        gold.is_human = false;
        game.silver_player = &silver;
        game.gold_player = &gold;
        human_move.type_id = 2;
        human_move.player = &silver;
        computer_move.type_id = 2;
        computer_move.player = &gold;
        undo_move.type_id = 1;
        undo_move.player = &silver;
    }

    // One frame that sets value to v.
    int frame_setting(int v, action* act = nullptr) {
        game.journal_set_int(&value, v);
        return game.commit_frame(act);
    }
};

TEST_F(JournalTest, FramesAreNumberedRisingAndNeverReused) {
    EXPECT_EQ(1, game.commit_frame(nullptr));  // empty frame still counts
    EXPECT_EQ(2, frame_setting(5));
    EXPECT_EQ(3, frame_setting(6));
    game.undo_to_frame(2);
    EXPECT_EQ(0, value);
    EXPECT_EQ(1u, game.frames.size());
    EXPECT_EQ(4, frame_setting(7));
    EXPECT_EQ(4, game.frame_counter);
}

// Searches commit a million frames a second and more: a long game passes
// 2^31 of them. Numbers, undo marks and undos carry on past the int range.
TEST_F(JournalTest, FrameNumbersAndMarksCarryOnPastTheIntRange) {
    const long long int_max = std::numeric_limits<int>::max();
    game.frame_counter = std::numeric_limits<int>::max() - 1;
    const long long before = frame_setting(1);
    game.journal_set_int(&value, 2);
    const long long human = game.commit_frame(&human_move);
    game.journal_set_int(&value, 3);
    const long long after = game.commit_frame(&computer_move);
    EXPECT_EQ(int_max, before);
    EXPECT_EQ(int_max + 1, human);
    EXPECT_EQ(int_max + 2, after);
    ASSERT_EQ(1u, game.undo_marks.size());
    EXPECT_EQ(human, static_cast<long long>(game.undo_marks.back()));

    game.undo_last_action();
    EXPECT_EQ(1, value);
    ASSERT_EQ(1u, game.frames.size());
    EXPECT_EQ(before, static_cast<long long>(game.frames.back().number));
}

TEST_F(JournalTest, UndoToFrameTakesBackThatFrameAndNewerOnesNewestFirst) {
    int f1 = frame_setting(1);
    frame_setting(2);
    frame_setting(3);
    game.undo_to_frame(f1 + 1);
    EXPECT_EQ(1, value);
    game.undo_to_frame(f1);
    EXPECT_EQ(0, value);
    EXPECT_TRUE(game.frames.empty());
}

TEST_F(JournalTest, UndoToUnknownFrameUndoesEverythingButLeavesOpenRecords) {
    int other = 0;
    frame_setting(1);
    frame_setting(2);
    game.journal_set_int(&other, 9);  // open, not committed
    game.undo_to_frame(12345);
    EXPECT_TRUE(game.frames.empty());
    EXPECT_EQ(0, value);
    EXPECT_EQ(9, other);
    EXPECT_EQ(1u, game.changes.size());
    // The open record goes into the next frame and undoes with it.
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ(0, other);
}

TEST_F(JournalTest, UndoMarksOnlyForHumanActionsOutsideSearch) {
    frame_setting(1, nullptr);
    frame_setting(2, &computer_move);
    frame_setting(3, &undo_move);
    silver.is_searching = true;
    frame_setting(4, &human_move);
    silver.is_searching = false;
    gold.is_searching = true;
    frame_setting(5, &human_move);
    gold.is_searching = false;
    EXPECT_TRUE(game.undo_marks.empty());
    int marked = frame_setting(6, &human_move);
    ASSERT_EQ(1u, game.undo_marks.size());
    EXPECT_EQ(marked, game.undo_marks.back());
}

TEST_F(JournalTest, UndoLastActionReturnsToBeforeTheHumanActionAndIgnoresMissingMark) {
    game.undo_last_action();  // no mark: nothing happens
    frame_setting(1, &computer_move);
    frame_setting(2, &human_move);
    frame_setting(3, &computer_move);
    game.undo_last_action();
    EXPECT_EQ(1, value);
    EXPECT_TRUE(game.undo_marks.empty());
    EXPECT_EQ(1u, game.frames.size());
}

TEST_F(JournalTest, EachGameStateUsesOnlyItsOwnUndoMarks) {
    game_state copy(true);
    copy.silver_player = &silver;
    copy.gold_player = &gold;
    int copy_value = 0;
    // The copy has searched ahead, so its frame numbers differ.
    for (int i = 0; i < 5; ++i) copy.undo_to_frame(copy.commit_frame(nullptr));
    frame_setting(1, &human_move);
    copy.journal_set_int(&copy_value, 1);
    copy.commit_frame(&human_move);
    frame_setting(2, &computer_move);
    copy.journal_set_int(&copy_value, 2);
    copy.commit_frame(&computer_move);

    game.undo_last_action();
    copy.undo_last_action();
    EXPECT_EQ(0, value);
    EXPECT_EQ(0, copy_value);
    EXPECT_TRUE(game.frames.empty());
    EXPECT_TRUE(copy.frames.empty());
}

TEST_F(JournalTest, ForgettingKeepsWhatTheUndoMarksReachAndUndoStaysExact) {
    frame_setting(1, &computer_move);
    const int first_mark = frame_setting(2, &human_move);
    frame_setting(3, &computer_move);
    frame_setting(4, &human_move);
    frame_setting(5, &computer_move);

    game.forget_unreachable_frames();
    ASSERT_EQ(4u, game.frames.size());
    EXPECT_EQ(first_mark, game.frames.front().number);
    // The kept frames' records, one each, begin the committed list now.
    ASSERT_EQ(4u, game.committed_changes.size());
    for (std::size_t i = 0; i < game.frames.size(); ++i) {
        EXPECT_EQ(i, game.frames[i].first);
        EXPECT_EQ(i + 1, game.frame_records_end(i));
    }
    EXPECT_EQ(5, value);

    // Both human actions can still be taken back, one after the other.
    game.undo_last_action();
    EXPECT_EQ(3, value);
    game.undo_last_action();
    EXPECT_EQ(1, value);
    EXPECT_TRUE(game.frames.empty());

    // With no mark left, nothing committed is kept, and the values stay.
    frame_setting(6, &computer_move);
    game.forget_unreachable_frames();
    EXPECT_TRUE(game.frames.empty());
    EXPECT_EQ(6, value);
    // The recycled record serves the next change, which undoes exactly.
    game.undo_to_frame(frame_setting(7, &computer_move));
    EXPECT_EQ(6, value);
}

// A path taken back whole, as a playout is: forty frames that write the
// same values again and again, with list records among them, compacted
// twice as it grows. Only the oldest record of each value stays, the list
// records all stay in their order, the path becomes one frame, and taking
// it back restores every value and the list's order.
TEST_F(JournalTest, ACompactedPathKeepsTheOldestRecordOfEachValueAndUndoesExactly) {
    int other = 0;
    bool flag = false;
    void* pointer = nullptr;
    std::vector<int> list{7, 8};
    frame_setting(100);
    auto step = [&](int n) {
        game.journal_set_int(&value, n);
        game.journal_set_bool(&flag, n % 2 == 0);
        game.journal_set_ptr(&pointer, n % 2 == 0 ? static_cast<void*>(&other) : nullptr);
        game.journal_int_list(n % 3 == 0 ? STATE_CHANGE_OP_REMOVE : STATE_CHANGE_OP_ADD, &list, n % 3 == 0 ? 8 : n);
        return game.commit_frame(&computer_move);
    };
    const int path = step(1);
    for (int n = 2; n <= 40; ++n) step(n);

    game.compact_path_journal(path);
    ASSERT_EQ(2u, game.frames.size());
    EXPECT_EQ(path, game.frames.back().number);
    // The frame before the path, three values and forty list records.
    EXPECT_EQ(1u + 3u + 40u, game.committed_changes.size());
    EXPECT_EQ(40, value);

    // The path goes on: only what came since is read, and a value written
    // for the first time is kept.
    for (int n = 41; n <= 50; ++n) {
        game.journal_set_int(&other, n);
        step(n);
    }
    game.compact_path_journal(path);
    EXPECT_EQ(2u, game.frames.size());
    EXPECT_EQ(1u + 4u + 50u, game.committed_changes.size());

    game.undo_to_frame(path);
    EXPECT_EQ(100, value);
    EXPECT_EQ(0, other);
    EXPECT_FALSE(flag);
    EXPECT_EQ(nullptr, pointer);
    EXPECT_EQ((std::vector<int>{7, 8}), list);
    EXPECT_EQ(1u, game.frames.size());
    // A new path, and the records let go of serve it.
    const int next = step(1);
    game.compact_path_journal(next);
    game.undo_to_frame(next);
    EXPECT_EQ(100, value);
}

TEST_F(JournalTest, APathWithAnUndoMarkOrAnUnknownFirstFrameIsLeftAlone) {
    const int path = frame_setting(1, &computer_move);
    frame_setting(2, &human_move);  // a mark inside the path
    frame_setting(3, &computer_move);
    game.compact_path_journal(path);
    EXPECT_EQ(3u, game.frames.size());
    EXPECT_EQ(3u, game.committed_changes.size());
    game.compact_path_journal(path + 100);
    EXPECT_EQ(3u, game.frames.size());
    game.undo_to_frame(path);
    EXPECT_EQ(0, value);
}

// Entries pushed on the resolution stack and popped again in the path go
// with their records and back to the pool at once; the pop of an entry
// pushed before the path, and a push still on the stack, stay.
TEST_F(JournalTest, ACompactedPathLetsGoOfTheEntriesItPushedAndPoppedAgain) {
    std::vector<action_group_list*>& stack = game.resolution_stack;
    action_group_list* older = game.take_group_list();
    game.journal_push_stack(&stack, older);
    game.commit_frame(nullptr);

    game.journal_pop_stack(&stack);
    const int path = game.commit_frame(nullptr);
    action_group_list* first = game.take_group_list();
    action_group_list* second = game.take_group_list();
    game.journal_push_stack(&stack, first);
    game.journal_push_stack(&stack, second);
    game.commit_frame(nullptr);
    game.journal_pop_stack(&stack);
    game.commit_frame(nullptr);
    game.journal_pop_stack(&stack);
    action_group_list* left = game.take_group_list();
    game.journal_push_stack(&stack, left);
    game.commit_frame(nullptr);

    game.compact_path_journal(path);
    // The first push, the pop of the older entry and the push left on top.
    ASSERT_EQ(3u, game.committed_changes.size());
    EXPECT_EQ(STATE_CHANGE_POP_STACK, game.committed_changes[1]->type);
    EXPECT_EQ(STATE_CHANGE_PUSH_STACK, game.committed_changes[2]->type);
    auto spare = [&](const action_group_list* entry) {
        return std::count(game.free_group_lists.begin(), game.free_group_lists.end(), entry);
    };
    EXPECT_EQ(1, spare(first));
    EXPECT_EQ(1, spare(second));
    EXPECT_EQ(std::vector<action_group_list*>{left}, stack);

    game.undo_to_frame(path);
    EXPECT_EQ(std::vector<action_group_list*>{older}, stack);
    EXPECT_EQ(1, spare(left));
    EXPECT_EQ(1, spare(first));
    EXPECT_EQ(0, spare(older));
}

// While no record is open, the newest frame's number and the reshape count
// name the journaled state. Commits and undos keep the count, as frame
// numbers are never given twice; what leaves a state other than by undoing
// its records adds one.
TEST_F(JournalTest, ReshapeCountGrowsOnlyWhenFrameNumbersStopNamingStates) {
    const int first = frame_setting(1);
    frame_setting(2);
    const std::uint64_t start = game.journal_reshapes;
    game.undo_to_frame(first + 1);
    game.journal_set_int(&value, 5);
    game.undo_open_changes();
    game.journal_set_int(&value, 6);
    game.keep_open_changes_after(1);  // nothing let go of
    game.undo_open_changes();
    EXPECT_EQ(start, game.journal_reshapes);
    EXPECT_EQ(1, value);

    int other = 0;
    struct reshape {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<reshape> reshapes = {
        {"records let go of without their undo",
         [&] {
             game.journal_set_int(&value, 4);
             game.keep_open_changes_after(0);
         }},
        {"frames undone under open records",
         [&] {
             const int below = frame_setting(6);
             game.journal_set_int(&other, 9);
             game.undo_to_frame(below);
             game.undo_open_changes();
         }},
        {"a compacted path",
         [&] {
             const int path = frame_setting(7);
             frame_setting(8);
             game.compact_path_journal(path);
         }},
    };
    for (const reshape& r : reshapes) {
        SCOPED_TRACE(r.what);
        const std::uint64_t before = game.journal_reshapes;
        r.act();
        EXPECT_EQ(before + 1, game.journal_reshapes);
    }
}

}  // namespace
