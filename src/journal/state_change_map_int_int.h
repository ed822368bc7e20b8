#pragma once

#include "journal/journal_maps.h"
#include "journal/state_change_map.h"

// Journal record of a map from int to int.
class state_change_map_int_int : public state_change_map<int_int_map, STATE_CHANGE_MAP_INT_INT> {};
