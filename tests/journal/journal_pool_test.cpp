/*
 * Tests how the journal reuses records. Undone records go back to free stacks kept per record kind
 * and are handed out again last in, first out. Hook records are kept per callable type, not per
 * kind. In AddressSanitizer builds, the sanitizer's malloc hook counts allocations, which checks
 * that once the pools are warm, a full cycle of journaling, committing and undoing allocates
 * nothing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/state_change_vector_hook.h"
#include "journal/journal_frame.h"
#include "journal/state_change_int.h"

// Under AddressSanitizer every allocation passes through the sanitizer's
// allocator, which can report each one to a hook.
#if defined(__SANITIZE_ADDRESS__)
#define OSKELMOOR_COUNTS_ALLOCATIONS 1
// The sanitizer's allocator calls these hooks on every allocation and free. They are declared only
// when the sanitizer is on.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

TEST(JournalPools, RecordsAreReusedLastInFirstOut) {
    game_state game;
    int a = 0, b = 0;
    game.journal_set_int(&a, 1);
    game.journal_set_int(&b, 2);
    int frame = game.commit_frame(nullptr);
    // These are the frame's two records in order of writing: a's record, then b's.
    state_change* first = game.committed_changes[game.frames.back().first];
    state_change* second = game.committed_changes[game.frames.back().first + 1];
    // Undo runs newest first, so b's record is freed first and a's last, leaving a's on top of the
    // pool.
    game.undo_to_frame(frame);
    EXPECT_TRUE(game.committed_changes.empty());

    // The records come back newest first, so the first one undone last is
    // the first one reused.
    game.journal_set_int(&b, 3);
    game.journal_set_int(&a, 4);
    // The pooled records now serve the opposite targets: a's old record holds b's change.
    EXPECT_EQ(first, game.changes[0]);
    EXPECT_EQ(second, game.changes[1]);
    game.commit_frame(nullptr);
    EXPECT_EQ(first, game.committed_changes[0]);
    EXPECT_EQ(second, game.committed_changes[1]);
}

TEST(JournalPools, RecycleKeepsPooledKindsAndHookRecordsPerCallableType) {
    game_state game;
    state_change invalid;  // kind 0: neither kept nor destroyed
    game.recycle_change(&invalid);
    // Kind 99 has no pool slot, so this record is neither kept nor destroyed either.
    state_change out_of_range(99);
    game.recycle_change(&out_of_range);
    for (const auto& pool : game.free_state_changes) EXPECT_TRUE(pool.empty());
    EXPECT_TRUE(game.free_hook_records.empty());

    // A hook record goes to its callable type's stack, not to a kind's.
    std::vector<int_piece_hook*> layer;
    // This record is built for int_piece_hook, so it goes to that callable type's stack.
    state_change* hook_record = new state_change_vector_hook<int_piece_hook>(STATE_CHANGE_OP_ADD, &layer, nullptr);
    game.recycle_change(hook_record);
    for (const auto& pool : game.free_state_changes) EXPECT_TRUE(pool.empty());
    // The stack for another callable type stays empty.
    EXPECT_EQ(nullptr, game.take_hook_record(hook_record_slot<bool_piece_hook>()));
    EXPECT_EQ(hook_record, game.take_hook_record(hook_record_slot<int_piece_hook>()));
    // Taking a record removes it from its stack, so a second take finds nothing.
    EXPECT_EQ(nullptr, game.take_hook_record(hook_record_slot<int_piece_hook>()));
    // The record was taken back out of the pool, so the test deletes it here.
    delete hook_record;

    state_change_int* record = new state_change_int();
    game.recycle_change(record);
    EXPECT_EQ(record, game.free_state_changes[game_state::state_change_pool_slot(STATE_CHANGE_INT)].back());
}

TEST(JournalPools, AnUndoneHookRecordIsReusedForTheNextChangeOfItsCallableType) {
    game_state game;
    int_piece_hook hook = [](int*, game_state*, piece*) { return false; };
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, &hook);
    state_change* used = game.changes.back();
    game.undo_open_changes();
    // Unregistering works on another list and layer than the register did, yet it gets the same
    // record back, because the callable type matches.
    unregister_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &hook);
    EXPECT_EQ(used, game.changes.back());
    game.undo_open_changes();
}

#ifdef OSKELMOOR_COUNTS_ALLOCATIONS
// Only allocations made while this flag is set are counted. Atomics are used because the hook runs
// on whichever thread allocates.
std::atomic<bool> counting(false);
std::atomic<long> allocations(0);

void count_malloc(const volatile void*, size_t) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
// Frees are not counted; only the number of allocations is checked.
void ignore_free(const volatile void*) {}

// One "search step": scalar and list records of every common kind, committed
// as a frame and undone again.
void execute_and_undo(game_state& game, int& number, bool& flag, player*& who, void*& anything,
                      std::vector<piece*>& pieces, std::vector<zone*>& zones, std::vector<int>& ints,
                      piece* extra, int_piece_hook* hook) {
    game.journal_set_int(&number, number + 1);
    game.journal_set_bool(&flag, !flag);
    game.journal_set_player(&who, nullptr);
    game.journal_set_ptr(&anything, &number);
    game.journal_piece_list(STATE_CHANGE_OP_ADD, &pieces, extra);
    // Adding extra and then removing the front entry changes both the order and the contents, and
    // the undo below must put both back.
    game.journal_piece_list(STATE_CHANGE_OP_REMOVE, &pieces, pieces.front());
    game.journal_zone_list(STATE_CHANGE_OP_EMPTY, &zones, nullptr);
    game.journal_int_list(STATE_CHANGE_OP_ADD, &ints, 42);
    game.journal_int_list(STATE_CHANGE_OP_REMOVE, &ints, 1);
    register_hook(&game, game.power_modifiers, HOOK_LAYER_MODIFY, hook);
    // This takes the hook out of the defense layer, where it sits between two other hooks, so the
    // undo must put it back in the same place.
    unregister_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, hook);
    // Committing and undoing at once sends every record of the step back to its pool.
    game.undo_to_frame(game.commit_frame(nullptr));
}
#endif

TEST(JournalPools, AWarmExecuteAndUndoCycleAllocatesNothing) {
#ifndef OSKELMOOR_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "allocation counting needs the sanitizer build";
#else
    // The flag is static, so the hooks are installed only once per process, even if the test runs
    // again.
    static bool hooks_installed = false;
    if (!hooks_installed) {
        __sanitizer_install_malloc_and_free_hooks(count_malloc, ignore_free);
        hooks_installed = true;
    }
    game_state game;
    int number = 0;
    bool flag = false;
    player* who = nullptr;
    void* anything = nullptr;
    // Four ints give distinct addresses for the piece and zone pointers.
    int storage[4];
    piece* p1 = reinterpret_cast<piece*>(&storage[0]);
    piece* p2 = reinterpret_cast<piece*>(&storage[1]);
    zone* z1 = reinterpret_cast<zone*>(&storage[2]);
    std::vector<piece*> pieces{p1, p2};
    std::vector<zone*> zones{z1};
    std::vector<int> ints{1, 2, 3};
    const auto pieces_before = pieces;
    // A hook between two others in the layer it is taken out of.
    int_piece_hook before_hook, hook, after_hook;
    register_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &before_hook);
    register_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &hook);
    register_hook(&game, game.defense_modifiers, HOOK_LAYER_FINAL, &after_hook);
    // The three registrations are committed first, so the cycles' undos never take them back.
    game.commit_frame(nullptr);
    const auto defense_before = game.defense_modifiers.layers[HOOK_LAYER_FINAL];

    // The counter sees an allocation made while it counts.
    counting = true;
    // The pointer is volatile so the allocation is not optimised away. Exactly one count shows
    // that the hook works and the flag gates it.
    int* volatile probe = new int(1);
    delete probe;
    counting = false;
    ASSERT_EQ(1, allocations.load());

    // Four warm-up cycles fill the pools and the journal's storage, so the cycles measured next
    // can be served from them.
    for (int i = 0; i < 4; ++i) execute_and_undo(game, number, flag, who, anything, pieces, zones, ints, p2, &hook);

    allocations = 0;
    counting = true;
    for (int i = 0; i < 100; ++i) execute_and_undo(game, number, flag, who, anything, pieces, zones, ints, p2, &hook);
    counting = false;
    EXPECT_EQ(0, allocations.load());
    // After 104 cycles, every value, list and hook layer must be back where it started.
    EXPECT_EQ(pieces_before, pieces);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), ints);
    EXPECT_EQ(0, number);
    EXPECT_EQ(defense_before, game.defense_modifiers.layers[HOOK_LAYER_FINAL]);
    EXPECT_TRUE(game.power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
#endif
}

}  // namespace
