#pragma once

#include "journal/journal_maps.h"
#include "journal/state_change_map.h"

// Journal record of a map from int to bool.
class state_change_map_int_bool : public state_change_map<int_bool_map, STATE_CHANGE_MAP_INT_BOOL> {};
