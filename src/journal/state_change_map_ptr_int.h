#pragma once

#include "journal/journal_maps.h"
#include "journal/state_change_map.h"

// Journal record of a map from pointer to int.
class state_change_map_ptr_int : public state_change_map<ptr_int_map, STATE_CHANGE_MAP_PTR_INT> {};
