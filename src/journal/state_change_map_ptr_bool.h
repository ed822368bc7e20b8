#pragma once

#include "journal/journal_maps.h"
#include "journal/state_change_map.h"

// Journal record of a map from pointer to bool.
class state_change_map_ptr_bool : public state_change_map<ptr_bool_map, STATE_CHANGE_MAP_PTR_BOOL> {};
