#pragma once

#include "journal/state_change.h"

// What every hook-list record (kind 16) shares whatever its callable type:
// the index of its callable type's spare stack in
// game_state::free_hook_records, so that an undone record goes back to the
// stack it can be taken from again.
class state_change_hook_record : public state_change {
public:
    int pool_slot;

    explicit state_change_hook_record(int pool_slot) : state_change(STATE_CHANGE_HOOK_LIST), pool_slot(pool_slot) {}
};

// A new spare-stack index, one per hook callable type, handed out in the
// order the types are first used. Safe to call from several threads.
int next_hook_record_slot();

// The spare-stack index of the callable type; the same in every game state
// of the process, so worker copies on other threads agree on it.
template <typename Hook>
int hook_record_slot() {
    static const int slot = next_hook_record_slot();
    return slot;
}
