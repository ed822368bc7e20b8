#pragma once

#include <utility>

#include "journal/state_change.h"

// The common form of the records that change a map: either set one key
// (apply saves the old value and writes the new one) or, in clear mode, empty
// the whole map (apply moves the entries into the record, undo puts them
// back).
//
// Undo is exact: a key that apply inserted is erased again, and a key that
// existed gets its old value back, whether erase_on_undo is set or not.
template <typename Map, int Kind>
class state_change_map : public state_change {
public:
    typedef typename Map::key_type key_type;
    typedef typename Map::mapped_type value_type;

    Map* target;
    Map saved;
    key_type key;
    value_type old_value;
    value_type new_value;
    bool clear;
    bool erase_on_undo;
    // Whether the key was in the map when apply ran.
    bool existed;
    // The entry that undo took out of the map again, kept so that the next
    // insertion by this record (records are pooled) reuses it: once warm, a
    // search that sets and takes back a new key allocates nothing.
    typename Map::node_type spare;

    state_change_map()
        : state_change(Kind), target(nullptr), key(), old_value(), new_value(), clear(false),
          erase_on_undo(false), existed(false) {}

    void init(Map* target_, key_type key_, value_type value, bool erase_on_undo_ = false) {
        target = target_;
        key = key_;
        new_value = value;
        clear = false;
        erase_on_undo = erase_on_undo_;
    }

    void init_clear(Map* target_) {
        target = target_;
        clear = true;
        erase_on_undo = false;
    }

    void apply(game_state*) override {
        if (clear) {
            // The entries move into the record, whose own list is empty
            // after any earlier undo; nothing is copied.
            saved.clear();
            saved.swap(*target);
            return;
        }
        typename Map::iterator it = target->find(key);
        existed = it != target->end();
        if (existed) {
            old_value = it->second;
            it->second = new_value;
        } else {
            old_value = value_type();
            if (spare.empty()) {
                target->insert(typename Map::value_type(key, new_value));
            } else {
                spare.key() = key;
                spare.mapped() = new_value;
                target->insert(std::move(spare));
            }
        }
    }

    void undo(game_state*) override {
        if (clear) {
            // Undo is exact, so the map is empty again here.
            target->swap(saved);
            return;
        }
        if (existed) {
            (*target)[key] = old_value;
        } else {
            spare = target->extract(key);
        }
    }
};
