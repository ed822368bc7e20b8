#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "abilities/catalogue/ability_type_list.h"

// The ability type table: every ABILITY_TYPE_* name that piece files use,
// with its type id. Every ability class passes its id to the ability base;
// the loader turns the type names of piece files into ids through the map.

// The ids, one constant per name.
enum ability_type_id : std::int32_t {
#define OSKELMOOR_ABILITY_TYPE_ENUMERATOR(name, id, use) name = id,
    OSKELMOOR_ABILITY_TYPES(OSKELMOOR_ABILITY_TYPE_ENUMERATOR)
#undef OSKELMOOR_ABILITY_TYPE_ENUMERATOR
};

// What the rest of the program does with a type: nothing but name it, build
// it from its element of a piece file, or build it and copy it for another
// piece as well.
enum class ability_type_use { named, loaded, cloned };

struct ability_type_entry {
    const char* name;
    std::int32_t id;
    ability_type_use use;
};

// The whole table, in id order.
extern const ability_type_entry ability_type_entries[];
extern const std::size_t ability_type_count;

// Name to id, filled as the last step of init_name_tables and only read
// afterwards: piece files never add to it. Names match exactly, letter case
// included.
extern std::map<std::string, std::int32_t> ability_type_map;

// Enters each ability type name with its id (insert-or-assign), so that a
// second fill leaves the same 398 entries.
void init_ability_type_names(std::map<std::string, std::int32_t>* map);
