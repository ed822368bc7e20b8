#include "journal/record_storage.h"

#include <mutex>
#include <new>

namespace {

const std::size_t room_unit = 8;
const std::size_t block_size = 64 * 1024;
const std::size_t size_classes = record_storage::largest_carved / room_unit + 1;

struct free_room {
    free_room* next;
};

struct storage_state {
    std::mutex lock;
    free_room* free_rooms[size_classes] = {};
    // The unused end of the newest block.
    char* next = nullptr;
    char* end = nullptr;
    // Every block made, so that they stay reachable (a leak checker counts
    // them in use) while records live in them.
    free_room* blocks = nullptr;
};

// Made once and never destroyed: game states that end after the program's
// static objects still give their records back here.
storage_state& state() {
    static storage_state* const shared = new storage_state();
    return *shared;
}

std::size_t size_class(std::size_t size) { return (size + room_unit - 1) / room_unit; }

}  // namespace

void* record_storage::allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > largest_carved) return ::operator new(size);
    const std::size_t cls = size_class(size);
    storage_state& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (free_room* room = s.free_rooms[cls]) {
        s.free_rooms[cls] = room->next;
        return room;
    }
    const std::size_t bytes = cls * room_unit;
    if (static_cast<std::size_t>(s.end - s.next) < bytes) {
        // A new block; its first word links it to the older ones.
        char* block = static_cast<char*>(::operator new(block_size));
        free_room* link = reinterpret_cast<free_room*>(block);
        link->next = s.blocks;
        s.blocks = link;
        s.next = block + room_unit;
        s.end = block + block_size;
    }
    void* room = s.next;
    s.next += bytes;
    return room;
}

void record_storage::release(void* room, std::size_t size) {
    if (room == nullptr) return;
    if (size == 0) size = 1;
    if (size > largest_carved) {
        ::operator delete(room);
        return;
    }
    const std::size_t cls = size_class(size);
    storage_state& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    free_room* freed = static_cast<free_room*>(room);
    freed->next = s.free_rooms[cls];
    s.free_rooms[cls] = freed;
}
