#pragma once

#include "journal/journal_maps.h"
#include "journal/state_change.h"

// Journal record of the custom counters: set one counter [key1][key2], or in
// clear mode empty the counters under key1. Undo is exact: keys that a set
// inserted are erased again.
class state_change_custom_counter : public state_change {
public:
    custom_counter_map* target;
    custom_counter_map saved;
    int key1;
    counter_key key2;
    int old_value;
    int new_value;
    bool clear;
    // Whether key1, and key2 under it, were present when apply ran.
    bool had_key1;
    bool had_key2;

    state_change_custom_counter()
        : state_change(STATE_CHANGE_CUSTOM_COUNTER), target(nullptr), key1(0), key2(0), old_value(0),
          new_value(0), clear(false), had_key1(false), had_key2(false) {}

    void init(custom_counter_map* target_, int key1_, counter_key key2_, int value);
    void init_clear(custom_counter_map* target_, int key1_);
    void apply(game_state*) override;
    void undo(game_state*) override;
};
