#pragma once

#include <cstdint>
#include <map>

#include "game/piece_index_less.h"

class piece;

// The map types that journal records change.
typedef std::map<int, bool> int_bool_map;
typedef std::map<int, int> int_int_map;
// Per-piece values (damage, steps moved, remembered targets), ordered by the
// pieces' stable index rather than by address, so that walking the map gives
// the same order in every run and in every worker copy.
typedef std::map<piece*, int, piece_index_less> ptr_int_map;
typedef std::map<void*, bool> ptr_bool_map;
// Counters kept by abilities: [ability type id][counted object] -> value.
// The counted object is a number (a zone id) or an object's address; the key
// is pointer-sized so that an address is never truncated.
typedef std::intptr_t counter_key;
typedef std::map<int, std::map<counter_key, int> > custom_counter_map;
