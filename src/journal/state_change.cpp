/*
 * Maps a record kind's number to its name through a table in enum order.
 */
#include "journal/state_change.h"

const char* state_change_type_name(int type) {
    static const char* const names[] = {
        "** INVALID STATE CHANGE **", "bool", "int", "string", "player", "phase",
        "pop_stack", "push_stack", "zone", "piece_list", "action_list",
        "action_group_list", "zone_list", "map_int_bool", "map_int_int", "spawn_pool",
        "hook_list", "custom_counter", "piece", "event_listener_list",
        "activated_ability_list", "map_ptr_int", "map_ptr_bool", "ptr", "int_list", "standing"};
    // Negative and too-large numbers fall back to the invalid kind's entry, just as 0 does.
    if (type < 0 || type > STATE_CHANGE_STANDING) return names[0];
    return names[type];
}
