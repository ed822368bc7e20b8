#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The vocabulary tables: every enumeration name that piece files, ability
// elements and the command line use, with its value and display text. They
// are program-wide, filled by init_name_tables while the main game state is
// built (before any worker thread exists) and only read afterwards.

// Name lists (the position is the value) and display lists (the entry at
// position v is the text shown for value v).
extern std::vector<std::string> phase_display_names;
extern std::vector<std::string> piece_attribute_names;
extern std::vector<std::string> piece_action_kind_names;
extern std::vector<std::string> lineage_display_names;
extern std::vector<std::string> lineage_names;
extern std::vector<std::string> set_display_names;
extern std::vector<std::string> set_names;
extern std::vector<std::string> rarity_display_names;
extern std::vector<std::string> rarity_names;
extern std::vector<std::string> aspect_display_names;
extern std::vector<std::string> aspect_names;
extern std::vector<std::string> attack_type_names;
extern std::vector<std::string> damage_type_names;
extern std::vector<std::int32_t> damage_type_flags;  // parallel to damage_type_names
extern std::vector<std::string> ability_style_names;
extern std::vector<std::string> activation_type_names;
extern std::vector<std::string> activation_cost_names;

// Name maps, for the enumerations whose values are not positions.
extern std::map<std::string, std::int32_t> phase_id_map;
extern std::map<std::string, std::int32_t> condition_type_map;
extern std::map<std::string, std::int32_t> calculation_type_map;
extern std::map<std::string, std::int32_t> event_id_map;

// Fills every table, the ability type map last. Filling again changes no
// answer and no display text.
void init_name_tables();

// Name lookups. Names match exactly (same bytes, case and blanks included);
// none of them changes a table or reports a miss.
std::int32_t damage_type_from_name(const std::string& name);      // flag, or 0
std::int32_t attack_type_from_name(const std::string& name);      // or 0
std::int32_t aspect_from_name(const std::string& name);           // or 0
std::int32_t lineage_from_name(const std::string& name);          // or 0
std::int32_t rarity_from_name(const std::string& name);           // or 0
std::int32_t set_from_name(const std::string& name);              // or 0
std::int32_t piece_attribute_from_name(const std::string& name);  // or -1
std::int32_t piece_action_kind_from_name(const std::string& name);  // or -1
std::int32_t ability_style_from_name(const std::string& name);    // or -1
std::int32_t activation_type_from_name(const std::string& name);  // or no_activation_type (-100)
std::int32_t phase_id_from_name(const std::string& name);         // or -1
std::int32_t condition_type_from_name(const std::string& name);   // or -1
std::int32_t calculation_type_from_name(const std::string& name);  // or -1

// The event id of a name from a piece file, or 0 (an id nothing sends)
// when the map does not hold it. The map is never extended: the caller
// decides whether to report the unknown name.
std::int32_t event_id_from_name(const std::string& name);
