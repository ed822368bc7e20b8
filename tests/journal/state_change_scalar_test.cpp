/*
 * Checks single-value journal records. The first test writes one variable of each kind, commits
 * all of them as one frame and undoes it. The second test stacks records of one int over three
 * frames and undoes them frame by frame, showing that undo_to_frame(n) takes back frame n and
 * every later frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"

namespace {

// Each single-value kind: apply writes the new value, undo the one that was
// there when the record was applied (not when it was made).
TEST(SingleValueRecords, EveryKindAppliesAndUndoesExactly) {
    game_state game;
    bool flag = false;
    int number = 5;
    std::string text = "before";
    player* who = nullptr;
    zone* where = nullptr;
    piece* which = nullptr;
    void* anything = nullptr;
    int dummy_target[3];
    // These are distinct non-null addresses inside a local array; the test only stores and
    // compares them and never uses them as real objects.
    player* some_player = reinterpret_cast<player*>(&dummy_target[0]);
    zone* some_zone = reinterpret_cast<zone*>(&dummy_target[1]);
    piece* some_piece = reinterpret_cast<piece*>(&dummy_target[2]);

    game.journal_set_bool(&flag, true);
    game.journal_set_int(&number, 7);
    game.journal_set_string(&text, "after");
    game.journal_set_player(&who, some_player);
    game.journal_set_zone(&where, some_zone);
    game.journal_set_piece(&which, some_piece);
    game.journal_set_ptr(&anything, &number);
    int frame = game.commit_frame(nullptr);

    EXPECT_TRUE(flag);
    EXPECT_EQ(7, number);
    EXPECT_EQ("after", text);
    EXPECT_EQ(some_player, who);
    EXPECT_EQ(some_zone, where);
    EXPECT_EQ(some_piece, which);
    EXPECT_EQ(&number, anything);

    game.undo_to_frame(frame);
    EXPECT_FALSE(flag);
    EXPECT_EQ(5, number);
    EXPECT_EQ("before", text);
    EXPECT_EQ(nullptr, who);
    EXPECT_EQ(nullptr, where);
    EXPECT_EQ(nullptr, which);
    EXPECT_EQ(nullptr, anything);
}

TEST(SingleValueRecords, SeveralRecordsOfOneVariableUndoNewestFirst) {
    game_state game;
    int number = 5;
    // An empty frame is committed first, so first + 1 is the frame that holds the two writes of 7.
    int first = game.commit_frame(nullptr);
    game.journal_set_int(&number, 7);
    game.journal_set_int(&number, 7);  // same value: still recorded
    game.commit_frame(nullptr);
    game.journal_set_int(&number, 6);
    int last = game.commit_frame(nullptr);

    game.undo_to_frame(last);
    EXPECT_EQ(7, number);
    // This undoes the second frame, whose records undo newest first: the second write restores 7,
    // then the first restores 5.
    game.undo_to_frame(first + 1);
    EXPECT_EQ(5, number);
}

}  // namespace
