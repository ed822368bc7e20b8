#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "journal/record_storage.h"
#include "journal/state_change_int.h"
#include "journal/state_change_zone.h"

namespace {

// Records live packed in the shared storage: each in its own 8-aligned
// room, never overlapping another live one, and a destroyed record's room
// serves the next record of its size. Rooms larger than the storage carves
// come from the heap and go back to it.
TEST(RecordStorage, LiveRecordsGetDistinctAlignedRoomsAndFreedRoomsAreReused) {
    std::vector<state_change*> records;
    // Each room's start and size, in address order.
    std::map<std::uintptr_t, std::size_t> rooms;
    for (int i = 0; i < 3000; ++i) {
        const bool whole = i % 2 == 0;
        state_change* record = whole ? static_cast<state_change*>(new state_change_int())
                                     : static_cast<state_change*>(new state_change_zone());
        records.push_back(record);
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(record);
        EXPECT_EQ(0u, at % 8);
        rooms[at] = whole ? sizeof(state_change_int) : sizeof(state_change_zone);
    }
    EXPECT_EQ(records.size(), rooms.size());
    // No room reaches into the next one.
    std::uintptr_t last_end = 0;
    for (const auto& room : rooms) {
        EXPECT_LE(last_end, room.first);
        last_end = room.first + room.second;
    }
    for (int i = 0; i < 3000; i += 2) {
        state_change_int* record = static_cast<state_change_int*>(records[static_cast<std::size_t>(i)]);
        record->init(nullptr, i);
    }
    state_change* freed = records[10];
    delete freed;
    state_change* next = new state_change_int();
    EXPECT_EQ(freed, next);
    records[10] = next;
    for (state_change* record : records) delete record;

    void* large = record_storage::allocate(record_storage::largest_carved + 1);
    ASSERT_NE(nullptr, large);
    record_storage::release(large, record_storage::largest_carved + 1);
}

}  // namespace
