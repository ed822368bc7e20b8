#pragma once

#include "journal/state_change.h"

// The common form of the records that change a map: either set one key
// (apply saves the old value and writes the new one) or, in clear mode, empty
// the whole map (apply saves a copy, undo puts it back).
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
            saved = *target;
            target->clear();
            return;
        }
        typename Map::iterator it = target->find(key);
        existed = it != target->end();
        if (existed) {
            old_value = it->second;
            it->second = new_value;
        } else {
            old_value = value_type();
            target->insert(typename Map::value_type(key, new_value));
        }
    }

    void undo(game_state*) override {
        if (clear) {
            *target = saved;
            return;
        }
        if (existed) {
            (*target)[key] = old_value;
        } else {
            target->erase(key);
        }
    }
};
