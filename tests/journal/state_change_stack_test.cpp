/*
 * Checks journaled pushes and pops of resolution_stack, whose entries are action_group_list
 * objects taken from the game's pool. Undoing a pop must put the entry back with the contents it
 * had when it was popped. Undoing a push, or forgetting frames that hold a pop, must hand the
 * entry back to the pool, so the next take_group_list returns it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game/action_group_list.h"
#include "game/game_state.h"

namespace {

// Fake pointers that are distinct, non-null and multiples of 16; they are only stored and
// compared.
action_group* group(int n) { return reinterpret_cast<action_group*>(static_cast<std::uintptr_t>(n * 16)); }

TEST(StackRecords, UndoingAPopRestoresTheEntryWithItsContentsAtThePop) {
    game_state game;
    action_group_list* bottom = game.take_group_list();
    action_group_list* top = game.take_group_list();
    top->push_back(group(1));
    top->push_back(group(2));
    // These are pushed directly rather than through the journal, so they belong to the starting
    // state, which no undo removes.
    game.resolution_stack.push_back(bottom);
    game.resolution_stack.push_back(top);
    int frame = game.commit_frame(nullptr);

    action_group_list* popped = game.journal_pop_stack(&game.resolution_stack);
    ASSERT_EQ(top, popped);
    EXPECT_EQ(1u, game.resolution_stack.size());
    popped->clear();
    popped->push_back(group(3));
    game.commit_frame(nullptr);

    // frame + 1 is the frame of the pop. The entry was cleared and refilled after the pop without
    // the journal, yet it comes back as {1, 2}.
    game.undo_to_frame(frame + 1);
    ASSERT_EQ(2u, game.resolution_stack.size());
    EXPECT_EQ(top, game.resolution_stack.back());
    EXPECT_EQ((action_group_list{group(1), group(2)}), *top);
}

TEST(StackRecords, UndoingAPushReturnsTheEntryToThePool) {
    game_state game;
    action_group_list* entry = game.take_group_list();
    game.journal_push_stack(&game.resolution_stack, entry);
    int frame = game.commit_frame(nullptr);
    ASSERT_EQ(1u, game.resolution_stack.size());

    game.undo_to_frame(frame);
    EXPECT_TRUE(game.resolution_stack.empty());
    EXPECT_EQ(entry, game.take_group_list());  // the entry came back to the pool
    game.release_group_list(entry);
}

TEST(StackRecords, ForgettingAPopGivesItsEntryBackToThePool) {
    game_state game;
    action_group_list* entry = game.take_group_list();
    entry->push_back(group(1));
    game.journal_push_stack(&game.resolution_stack, entry);
    game.commit_frame(nullptr);
    game.journal_pop_stack(&game.resolution_stack);
    game.commit_frame(nullptr);

    game.forget_unreachable_frames();
    EXPECT_TRUE(game.frames.empty());
    EXPECT_TRUE(game.resolution_stack.empty());
    EXPECT_EQ(entry, game.take_group_list());  // the entry came back to the pool
    EXPECT_TRUE(entry->empty());
    game.release_group_list(entry);
}

}  // namespace
