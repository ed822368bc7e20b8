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

// One thread's blocks and free rooms. Every game state's records are made
// on the thread that plays it (the main thread, or the worker that owns the
// worker copy), so each thread carving from blocks of its own keeps the
// records of different copies off each other's cache lines: records are
// written at every step, and shared lines would make the workers wait on
// one another.
struct storage_state {
    free_room* free_rooms[size_classes] = {};
    // The unused end of the newest block.
    char* next = nullptr;
    char* end = nullptr;
    // Every block made, so that they stay reachable (a leak checker counts
    // them in use) while records live in them.
    free_room* blocks = nullptr;
    // Every state made, linked from the registry, and the states no thread
    // holds now.
    storage_state* next_made = nullptr;
    storage_state* next_idle = nullptr;
};

// The states of all threads. Made once and never destroyed, so that every
// block stays reachable; a thread that ends hands its state back here for
// the next thread to carry on with its blocks and free rooms.
struct storage_registry {
    std::mutex lock;
    storage_state* made = nullptr;
    storage_state* idle = nullptr;
};

storage_registry& registry() {
    static storage_registry* const shared = new storage_registry();
    return *shared;
}

storage_state* take_state() {
    storage_registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    if (storage_state* s = r.idle) {
        r.idle = s->next_idle;
        s->next_idle = nullptr;
        return s;
    }
    storage_state* s = new storage_state();
    s->next_made = r.made;
    r.made = s;
    return s;
}

void give_back_state(storage_state* s) {
    storage_registry& r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    s->next_idle = r.idle;
    r.idle = s;
}

// The calling thread's state. The pointer has no destructor, so records
// given back while the thread ends (game states destroyed after its
// thread-local objects) still find a state: a new one is taken then.
thread_local storage_state* thread_state = nullptr;

// Hands the thread's state back when the thread ends.
struct thread_state_keeper {
    ~thread_state_keeper() {
        if (thread_state != nullptr) give_back_state(thread_state);
        thread_state = nullptr;
    }
};
thread_local thread_state_keeper keeper;

storage_state& state() {
    if (thread_state == nullptr) {
        thread_state = take_state();
        // Naming the keeper makes the thread construct it, and so destroy it
        // when the thread ends.
        (void)&keeper;
    }
    return *thread_state;
}

std::size_t size_class(std::size_t size) { return (size + room_unit - 1) / room_unit; }

}  // namespace

void* record_storage::allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > largest_carved) return ::operator new(size);
    const std::size_t cls = size_class(size);
    storage_state& s = state();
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
    free_room* freed = static_cast<free_room*>(room);
    freed->next = s.free_rooms[cls];
    s.free_rooms[cls] = freed;
}
