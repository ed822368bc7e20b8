/*
 * Applies and undoes one custom-counter record. Apply notes whether the group and the counter
 * existed, then either sets the counter or empties the group, and undo reverses exactly that using
 * the noted flags. Map nodes that undo takes out are kept in spare_group and spare_counter, and
 * the next apply inserts them again, so a pooled record reuses them.
 */
#include "journal/state_change_custom_counter.h"

#include <utility>

void state_change_custom_counter::init(custom_counter_map* target_, int key1_, counter_key key2_, int value) {
    target = target_;
    key1 = key1_;
    key2 = key2_;
    new_value = value;
    clear = false;
}

void state_change_custom_counter::init_clear(custom_counter_map* target_, int key1_) {
    target = target_;
    key1 = key1_;
    clear = true;
}

custom_counter_map::iterator state_change_custom_counter::group_inserted() {
    if (spare_group.empty()) {
        return target->insert(custom_counter_map::value_type(key1, custom_counter_map::mapped_type())).first;
    }
    // The spare group is empty: its counter left it before it was kept.
    spare_group.key() = key1;
    // Inserting a node handle reuses its allocation; position points at the group just inserted.
    return target->insert(std::move(spare_group)).position;
}

void state_change_custom_counter::apply(game_state*) {
    custom_counter_map::iterator group = target->find(key1);
    had_key1 = group != target->end();
    if (clear) {
        // The counters move into the record, whose own map is empty after
        // any earlier undo; nothing is copied.
        if (had_key1) {
            saved.clear();
            saved.swap(group->second);
        } else {
            // When the group is missing, clearing inserts an empty one, so that undo has a group
            // to extract.
            group_inserted();
        }
        return;
    }
    if (!had_key1) group = group_inserted();
    std::map<counter_key, int>::iterator counter = group->second.find(key2);
    had_key2 = counter != group->second.end();
    if (had_key2) {
        old_value = counter->second;
        counter->second = new_value;
        return;
    }
    old_value = 0;
    if (spare_counter.empty()) {
        group->second.insert(std::map<counter_key, int>::value_type(key2, new_value));
    } else {
        spare_counter.key() = key2;
        spare_counter.mapped() = new_value;
        group->second.insert(std::move(spare_counter));
    }
}

void state_change_custom_counter::undo(game_state*) {
    custom_counter_map::iterator group = target->find(key1);
    if (clear) {
        // Undo is exact, so the group is empty again here.
        if (had_key1) {
            group->second.swap(saved);
        } else {
            spare_group = target->extract(group);
        }
        return;
    }
    if (had_key2) {
        group->second[key2] = old_value;
        return;
    }
    spare_counter = group->second.extract(key2);
    // A group that this apply inserted is extracted after its counter, and its node is kept as
    // well.
    if (!had_key1) spare_group = target->extract(group);
}
