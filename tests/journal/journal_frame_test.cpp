#include <gtest/gtest.h>

#include "actions/action.h"
#include "game/game_state.h"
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

}  // namespace
