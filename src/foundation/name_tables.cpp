/*
 * Fills the program-wide name lists and name-to-value maps from the enumeration headers' X-lists,
 * and turns names read from files into numbers. A list lookup answers a name's position in its
 * list; a map lookup answers the value stored with the name. Each kind of name has its own answer
 * for a name not found. init_name_tables must run before any lookup: until then every list and map
 * is empty, and each lookup answers its miss value.
 */
#include "foundation/name_tables.h"

#include "abilities/catalogue/ability_types.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "journal/events/event_ids.h"

std::vector<std::string> phase_display_names;
std::vector<std::string> piece_attribute_names;
std::vector<std::string> piece_action_kind_names;
std::vector<std::string> lineage_display_names;
std::vector<std::string> lineage_names;
std::vector<std::string> set_display_names;
std::vector<std::string> set_names;
std::vector<std::string> rarity_display_names;
std::vector<std::string> rarity_names;
std::vector<std::string> aspect_display_names;
std::vector<std::string> aspect_names;
std::vector<std::string> attack_type_names;
std::vector<std::string> damage_type_names;
// Aligned with damage_type_names position for position; damage_type_from_name answers the flag,
// not the position.
std::vector<std::int32_t> damage_type_flags;
std::vector<std::string> ability_style_names;
std::vector<std::string> activation_type_names;
std::vector<std::string> activation_cost_names;

// Unlike the lists, these maps carry explicit values from the X-lists, so a lookup answer need not
// equal any position.
std::map<std::string, std::int32_t> phase_id_map;
std::map<std::string, std::int32_t> condition_type_map;
std::map<std::string, std::int32_t> calculation_type_map;
std::map<std::string, std::int32_t> event_id_map;

namespace {

// The helpers below expand the X-lists of the enumeration headers.
#define OSKELMOOR_PUSH_NAME(name) out.push_back(#name);
// The two shown-name helpers walk the same entries, one keeping the identifier and one the display
// text. So the identifier and the text of one entry sit at the same position in their two lists,
// as in lineage_names and lineage_display_names.
#define OSKELMOOR_PUSH_SHOWN_NAME(name, text) out.push_back(#name);
#define OSKELMOOR_PUSH_SHOWN_TEXT(name, text) out.push_back(text);

// Lists are rebuilt from scratch, so a second fill leaves them as the first
// one did.
template <typename Fill>
void fill_list(std::vector<std::string>& out, Fill fill)
{
    out.clear();
    fill(out);
}

void fill_phase_display_names(std::vector<std::string>& out)
{
// Holds only display texts, in list order; the phase values themselves go to phase_id_map.
#define OSKELMOOR_PUSH_PHASE_TEXT(name, value, text) out.push_back(text);
    OSKELMOOR_PHASE_IDS(OSKELMOOR_PUSH_PHASE_TEXT)
#undef OSKELMOOR_PUSH_PHASE_TEXT
}

void fill_piece_attribute_names(std::vector<std::string>& out) { OSKELMOOR_PIECE_ATTRIBUTES(OSKELMOOR_PUSH_NAME) }
void fill_piece_action_kind_names(std::vector<std::string>& out) { OSKELMOOR_PIECE_ACTION_KINDS(OSKELMOOR_PUSH_NAME) }
void fill_lineage_display_names(std::vector<std::string>& out) { OSKELMOOR_LINEAGES(OSKELMOOR_PUSH_SHOWN_TEXT) }
void fill_lineage_names(std::vector<std::string>& out) { OSKELMOOR_LINEAGES(OSKELMOOR_PUSH_SHOWN_NAME) }
void fill_set_display_names(std::vector<std::string>& out) { OSKELMOOR_PIECE_SETS(OSKELMOOR_PUSH_SHOWN_TEXT) }
void fill_set_names(std::vector<std::string>& out) { OSKELMOOR_PIECE_SETS(OSKELMOOR_PUSH_SHOWN_NAME) }
void fill_rarity_display_names(std::vector<std::string>& out) { OSKELMOOR_RARITIES(OSKELMOOR_PUSH_SHOWN_TEXT) }
void fill_rarity_names(std::vector<std::string>& out) { OSKELMOOR_RARITIES(OSKELMOOR_PUSH_SHOWN_NAME) }
void fill_aspect_display_names(std::vector<std::string>& out) { OSKELMOOR_ASPECTS(OSKELMOOR_PUSH_SHOWN_TEXT) }
void fill_aspect_names(std::vector<std::string>& out) { OSKELMOOR_ASPECTS(OSKELMOOR_PUSH_SHOWN_NAME) }
void fill_attack_type_names(std::vector<std::string>& out) { OSKELMOOR_ATTACK_TYPES(OSKELMOOR_PUSH_NAME) }
void fill_ability_style_names(std::vector<std::string>& out) { OSKELMOOR_ABILITY_STYLES(OSKELMOOR_PUSH_NAME) }
void fill_activation_type_names(std::vector<std::string>& out) { OSKELMOOR_ACTIVATION_TYPES(OSKELMOOR_PUSH_NAME) }
void fill_activation_cost_names(std::vector<std::string>& out) { OSKELMOOR_ACTIVATION_COSTS(OSKELMOOR_PUSH_NAME) }

#undef OSKELMOOR_PUSH_NAME
#undef OSKELMOOR_PUSH_SHOWN_NAME
#undef OSKELMOOR_PUSH_SHOWN_TEXT

void fill_damage_types()
{
    damage_type_names.clear();
    damage_type_flags.clear();
// Two passes over the same X-list push names and flags in the same order, which keeps the two
// vectors aligned.
#define OSKELMOOR_PUSH_DAMAGE_NAME(name, flag) damage_type_names.push_back(#name);
#define OSKELMOOR_PUSH_DAMAGE_FLAG(name, flag) damage_type_flags.push_back(flag);
    OSKELMOOR_DAMAGE_TYPES(OSKELMOOR_PUSH_DAMAGE_NAME)
    OSKELMOOR_DAMAGE_TYPES(OSKELMOOR_PUSH_DAMAGE_FLAG)
#undef OSKELMOOR_PUSH_DAMAGE_NAME
#undef OSKELMOOR_PUSH_DAMAGE_FLAG
}

// Map entries are insert-or-assign: a name entered again keeps one entry.
#define OSKELMOOR_ASSIGN(name, value) map[#name] = value;

// The maps are not cleared first. The same names are assigned the same values again, so a repeated
// init leaves them unchanged.
void fill_calculation_type_map(std::map<std::string, std::int32_t>& map)
{
    OSKELMOOR_CALCULATION_TYPES(OSKELMOOR_ASSIGN)
}

void fill_condition_type_map(std::map<std::string, std::int32_t>& map)
{
    OSKELMOOR_CONDITION_TYPES(OSKELMOOR_ASSIGN)
}

void fill_event_id_map(std::map<std::string, std::int32_t>& map)
{
    OSKELMOOR_EVENT_IDS(OSKELMOOR_ASSIGN)
}

void fill_phase_id_map(std::map<std::string, std::int32_t>& map)
{
    // Entered by hand before the X-list; if the list names it too, the list's value is the one
    // kept.
    map["PHASE_ID_UNKNOWN"] = PHASE_ID_UNKNOWN;
#define OSKELMOOR_ASSIGN_PHASE(name, value, text) map[#name] = value;
    OSKELMOOR_PHASE_IDS(OSKELMOOR_ASSIGN_PHASE)
#undef OSKELMOOR_ASSIGN_PHASE
}

#undef OSKELMOOR_ASSIGN

// The position of the first entry with exactly the same bytes, or -1.
int position_in(const std::vector<std::string>& list, const std::string& name)
{
    // A linear scan: when a name appears twice, the first position wins.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::int32_t list_lookup(const std::vector<std::string>& list, const std::string& name, std::int32_t miss)
{
    int position = position_in(list, name);
    // The position is the answer: a name third in its list gives 2.
    return position < 0 ? miss : position;
}

std::int32_t map_lookup(const std::map<std::string, std::int32_t>& map, const std::string& name, std::int32_t miss)
{
    auto found = map.find(name);
    return found == map.end() ? miss : found->second;
}

}  // namespace

// The shown fills each touch a separate table. ability_type_map is handed to
// init_ability_type_names to fill.
void init_name_tables()
{
    fill_list(phase_display_names, fill_phase_display_names);
    fill_list(piece_attribute_names, fill_piece_attribute_names);
    fill_list(piece_action_kind_names, fill_piece_action_kind_names);
    fill_list(lineage_display_names, fill_lineage_display_names);
    fill_list(lineage_names, fill_lineage_names);
    fill_list(set_display_names, fill_set_display_names);
    fill_list(set_names, fill_set_names);
    fill_list(rarity_display_names, fill_rarity_display_names);
    fill_list(rarity_names, fill_rarity_names);
    fill_list(aspect_display_names, fill_aspect_display_names);
    fill_list(aspect_names, fill_aspect_names);
    fill_calculation_type_map(calculation_type_map);
    fill_condition_type_map(condition_type_map);
    fill_event_id_map(event_id_map);
    fill_phase_id_map(phase_id_map);
    fill_list(attack_type_names, fill_attack_type_names);
    fill_damage_types();
    fill_list(ability_style_names, fill_ability_style_names);
    fill_list(activation_type_names, fill_activation_type_names);
    fill_list(activation_cost_names, fill_activation_cost_names);
    init_ability_type_names(&ability_type_map);
}

std::int32_t damage_type_from_name(const std::string& name)
{
    // Both the position and the flags size are checked, so an unknown name, or a name without a
    // matching flag, answers 0.
    int position = position_in(damage_type_names, name);
    if (position < 0 || static_cast<std::size_t>(position) >= damage_type_flags.size())
        return 0;
    return damage_type_flags[position];
}

// Attack, aspect, lineage, rarity and set names answer 0 when not found, the same number as the
// first entry's position.
std::int32_t attack_type_from_name(const std::string& name) { return list_lookup(attack_type_names, name, 0); }
std::int32_t aspect_from_name(const std::string& name) { return list_lookup(aspect_names, name, 0); }
std::int32_t lineage_from_name(const std::string& name) { return list_lookup(lineage_names, name, 0); }
std::int32_t rarity_from_name(const std::string& name) { return list_lookup(rarity_names, name, 0); }
std::int32_t set_from_name(const std::string& name) { return list_lookup(set_names, name, 0); }
// These answer -1 when not found, which no position can be.
std::int32_t piece_attribute_from_name(const std::string& name) { return list_lookup(piece_attribute_names, name, -1); }
std::int32_t piece_action_kind_from_name(const std::string& name) { return list_lookup(piece_action_kind_names, name, -1); }
std::int32_t ability_style_from_name(const std::string& name) { return list_lookup(ability_style_names, name, -1); }
// A miss answers no_activation_type rather than a position.
std::int32_t activation_type_from_name(const std::string& name) { return list_lookup(activation_type_names, name, no_activation_type); }
// Map lookups answer the stored value; on a miss, phases, condition types and calculation types
// answer -1.
std::int32_t phase_id_from_name(const std::string& name) { return map_lookup(phase_id_map, name, -1); }
std::int32_t condition_type_from_name(const std::string& name) { return map_lookup(condition_type_map, name, -1); }
std::int32_t calculation_type_from_name(const std::string& name) { return map_lookup(calculation_type_map, name, -1); }
// An unknown event name answers 0.
std::int32_t event_id_from_name(const std::string& name) { return map_lookup(event_id_map, name, 0); }
