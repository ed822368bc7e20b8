#pragma once

#include <map>

// The map types that journal records change.
typedef std::map<int, bool> int_bool_map;
typedef std::map<int, int> int_int_map;
typedef std::map<void*, int> ptr_int_map;
typedef std::map<void*, bool> ptr_bool_map;
// Counters kept by abilities: [ability type id][counted object] -> value.
typedef std::map<int, std::map<int, int> > custom_counter_map;
