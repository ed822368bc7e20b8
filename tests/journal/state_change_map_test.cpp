/*
 * Tests journaled changes to maps. Setting, clearing and custom counter changes on several map
 * types are undone by undoing the frame they were committed in, and the result must equal the
 * earlier map exactly. Keys that were newly inserted must be gone, and keys that were overwritten
 * or cleared must hold their old values again.
 */
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/piece.h"

namespace {

TEST(MapRecords, UndoRestoresExistingKeysAndErasesInsertedOnes) {
    // In both modes the undo must give the original map: key 5 gone and key 1 back to 2.
    for (bool erase_on_undo : {false, true}) {
        SCOPED_TRACE(erase_on_undo);
        game_state game;
        int_int_map map{{1, 2}, {3, 4}};
        const int_int_map before = map;
        game.journal_set_map_int_int(&map, 5, 3, erase_on_undo);  // new key
        game.journal_set_map_int_int(&map, 1, 9, erase_on_undo);  // existing key
        int frame = game.commit_frame(nullptr);
        EXPECT_EQ((int_int_map{{1, 9}, {3, 4}, {5, 3}}), map);
        game.undo_to_frame(frame);
        EXPECT_EQ(before, map);
    }
}

TEST(MapRecords, ClearThenSetIsUndoneToTheOriginalMap) {
    game_state game;
    piece piece_a("A"), piece_b("B"), piece_c("C");
    ptr_int_map map{{&piece_a, 2}, {&piece_b, 4}};
    const ptr_int_map before = map;
    // Undo runs newest first: it removes piece C, then puts A and B back.
    game.journal_clear_map_ptr_int(&map);
    EXPECT_TRUE(map.empty());
    game.journal_set_map_ptr_int(&map, &piece_c, 1, false);
    int frame = game.commit_frame(nullptr);
    game.undo_to_frame(frame);
    EXPECT_EQ(before, map);

    int key_a = 0, key_b = 0;
    ptr_bool_map flags{{&key_a, true}};
    const ptr_bool_map flags_before = flags;
    int_bool_map int_flags{{1, false}};
    const int_bool_map int_flags_before = int_flags;
    // key_a exists and is changed; key_b is new and must vanish on undo.
    game.journal_set_map_ptr_bool(&flags, &key_a, false, true);
    game.journal_set_map_ptr_bool(&flags, &key_b, true, false);
    game.journal_clear_map_int_bool(&int_flags);
    game.journal_set_map_int_bool(&int_flags, 2, true);
    game.undo_to_frame(game.commit_frame(nullptr));
    EXPECT_EQ(flags_before, flags);
    EXPECT_EQ(int_flags_before, int_flags);
}

TEST(CustomCounterRecords, SetAndClearUndoToTheExactCounters) {
    game_state game;
    custom_counter_map& counters = game.custom_counters;
    counters[1][7] = 3;
    counters[2][8] = 4;
    counters[2][9] = 5;
    const custom_counter_map before = counters;

    // After these calls, counter 1 holds {7:10, 6:11}, counter 3 holds {1:12} and counter 2 is
    // empty.
    game.journal_set_custom_counter(&counters, 1, 7, 10);   // existing
    game.journal_set_custom_counter(&counters, 1, 6, 11);   // new inner key
    game.journal_set_custom_counter(&counters, 3, 1, 12);   // new outer key
    game.journal_clear_custom_counters(&counters, 2);
    EXPECT_TRUE(counters[2].empty());
    EXPECT_EQ(10, counters[1][7]);
    EXPECT_EQ(12, counters[3][1]);

    game.undo_to_frame(game.commit_frame(nullptr));
    // The exact match needs the new outer key 3 and inner key 6 removed, and counter 2's entries
    // restored.
    EXPECT_EQ(before, counters);
}

}  // namespace
