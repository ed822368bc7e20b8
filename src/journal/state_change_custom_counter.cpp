#include "journal/state_change_custom_counter.h"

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

void state_change_custom_counter::apply(game_state*) {
    if (clear) {
        saved = *target;
        (*target)[key1].clear();
        return;
    }
    custom_counter_map::iterator outer = target->find(key1);
    had_key1 = outer != target->end();
    if (!had_key1) outer = target->insert(custom_counter_map::value_type(key1, custom_counter_map::mapped_type())).first;
    std::map<counter_key, int>::iterator inner = outer->second.find(key2);
    had_key2 = inner != outer->second.end();
    if (had_key2) {
        old_value = inner->second;
        inner->second = new_value;
    } else {
        old_value = 0;
        outer->second.insert(std::map<counter_key, int>::value_type(key2, new_value));
    }
}

void state_change_custom_counter::undo(game_state*) {
    if (clear) {
        *target = saved;
        return;
    }
    if (!had_key1) {
        target->erase(key1);
    } else if (!had_key2) {
        (*target)[key1].erase(key2);
    } else {
        (*target)[key1][key2] = old_value;
    }
}
