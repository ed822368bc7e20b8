#pragma once

#include <map>

#include "journal/journal_maps.h"
#include "journal/state_change.h"

// Journal record of the custom counters: set one counter [key1][key2], or in
// clear mode empty the counters under key1 (making an empty group when
// there is none). Undo is exact: keys that a set inserted are erased again,
// and a cleared group gets its counters back.
//
// Records are pooled, so the record keeps the entries that its undo took
// out of the maps (and the counters a clear moved out) and uses them again:
// once warm, setting a new counter and taking it back allocates nothing.
class state_change_custom_counter : public state_change {
public:
    custom_counter_map* target;
    // The counters of the group that a clear emptied; empty after undo.
    std::map<counter_key, int> saved;
    int key1;
    counter_key key2;
    int old_value;
    int new_value;
    bool clear;
    // Whether key1, and key2 under it, were present when apply ran.
    bool had_key1;
    bool had_key2;
    // Entries that undo took out again, kept for the next insertion.
    custom_counter_map::node_type spare_group;
    std::map<counter_key, int>::node_type spare_counter;

    state_change_custom_counter()
        : state_change(STATE_CHANGE_CUSTOM_COUNTER), target(nullptr), key1(0), key2(0), old_value(0),
          new_value(0), clear(false), had_key1(false), had_key2(false) {}

    void init(custom_counter_map* target_, int key1_, counter_key key2_, int value);
    void init_clear(custom_counter_map* target_, int key1_);
    void apply(game_state*) override;
    void undo(game_state*) override;

private:
    // The group under key1, inserted empty (from the spare entry when there
    // is one) when missing.
    custom_counter_map::iterator group_inserted();
};
