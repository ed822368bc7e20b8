#pragma once

#include <cstdint>
#include <map>
#include <string>

// The ability type table: every ABILITY_TYPE_* name that piece files use,
// with its type id. Filled as the last step of init_name_tables and only
// read afterwards.
extern std::map<std::string, std::int32_t> ability_type_map;

// Enters each ability type name with its id (insert-or-assign).
void init_ability_type_names(std::map<std::string, std::int32_t>* map);

// Type ids of the framework's composite abilities.
const std::int32_t ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY = 20000;

// Type ids of the abilities that grant another ability until an event.
const std::int32_t ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED = 10620;
const std::int32_t ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED = 10622;
const std::int32_t ABILITY_TYPE_GAIN_STATIC_ABILITY_ACTIVATED = 10625;
const std::int32_t ABILITY_TYPE_ACTIVATED_STATIC_ABILITY = 15000;
const std::int32_t ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY = 17500;
