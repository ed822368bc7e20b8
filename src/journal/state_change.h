#pragma once

#include <cstddef>
#include <new>

#include "journal/record_storage.h"

class game_state;

// The kinds of journal record. The number is stored in every record and
// selects the record's spare stack in its game state.
enum state_change_type {
    STATE_CHANGE_INVALID = 0,
    STATE_CHANGE_BOOL = 1,
    STATE_CHANGE_INT = 2,
    STATE_CHANGE_STRING = 3,
    STATE_CHANGE_PLAYER = 4,
    STATE_CHANGE_PHASE = 5,
    STATE_CHANGE_POP_STACK = 6,
    STATE_CHANGE_PUSH_STACK = 7,
    STATE_CHANGE_ZONE = 8,
    STATE_CHANGE_PIECE_LIST = 9,
    STATE_CHANGE_ACTION_LIST = 10,
    STATE_CHANGE_ACTION_GROUP_LIST = 11,
    STATE_CHANGE_ZONE_LIST = 12,
    STATE_CHANGE_MAP_INT_BOOL = 13,
    STATE_CHANGE_MAP_INT_INT = 14,
    STATE_CHANGE_SPAWN_POOL = 15,
    STATE_CHANGE_HOOK_LIST = 16,
    STATE_CHANGE_CUSTOM_COUNTER = 17,
    STATE_CHANGE_PIECE = 18,
    STATE_CHANGE_EVENT_LISTENER_LIST = 19,
    STATE_CHANGE_ACTIVATED_ABILITY_LIST = 20,
    STATE_CHANGE_MAP_PTR_INT = 21,
    STATE_CHANGE_MAP_PTR_BOOL = 22,
    STATE_CHANGE_PTR = 23,
    STATE_CHANGE_INT_LIST = 24,
    STATE_CHANGE_STANDING = 25
};

// Operation codes of the list, spawn-pool and hook-list records.
enum state_change_op {
    STATE_CHANGE_OP_ADD = 1,     // append the element at the end
    STATE_CHANGE_OP_REMOVE = 2,  // remove the element
    STATE_CHANGE_OP_EMPTY = 3    // empty the list, keeping its contents in the record
};

// The name of a record kind ("bool", "piece_list", ...); any number outside
// 1 to 25 gives the invalid kind's name.
const char* state_change_type_name(int type);

// One undoable change of a game state. A record knows its target and the new
// value; apply saves what it overwrites, undo puts it back.
class state_change {
public:
    int type;

    explicit state_change(int type = STATE_CHANGE_INVALID) : type(type) {}
    virtual ~state_change() {}
    virtual void apply(game_state*) {}
    virtual void undo(game_state*) {}
    // How many elements the applied record keeps on its game state's stack
    // of kept elements for its undo (see state_change_vector); a record let
    // go of without undo gives them back.
    virtual std::size_t kept_elements() const { return 0; }

    // Records made with new live in the shared record storage, packed at
    // their exact sizes. The delete of a record gets the size of its own
    // class, as the destructor is virtual.
    static void* operator new(std::size_t size) { return record_storage::allocate(size); }
    static void operator delete(void* room, std::size_t size) { record_storage::release(room, size); }
    // A record class aligned beyond 8 bytes gets a heap block of its own.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* room, std::size_t, std::align_val_t align) { ::operator delete(room, align); }
};
