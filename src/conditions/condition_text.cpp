/*
 * Turns the colon-separated text form into piece conditions: each item is split at its first
 * semicolon, its name is looked up in the condition-type vocabulary and then in a fixed table of
 * rows, and that row's builder is called on the value. Each row pairs one type id with a builder
 * chosen from small templates by the kind of value the condition takes: none, an aspect or lineage
 * name, a decimal int, raw text or aspect letters. A builder returning null marks a value that is
 * not a valid number, and the row's value_kind then names it in the message. Only
 * parse_condition_string is visible outside; the table and helpers stay in an unnamed namespace.
 */
#include "conditions/condition_text.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/tokenizer.hpp>

#include "calculations/discrete_value.h"
#include "conditions/piece_aspect_cost_equals.h"
#include "conditions/piece_aspect_cost_ge_than.h"
#include "conditions/piece_defense_equals.h"
#include "conditions/piece_defense_ge_than.h"
#include "conditions/piece_defense_le_than.h"
#include "conditions/piece_is_creature.h"
#include "conditions/piece_is_location.h"
#include "conditions/piece_is_not_of_aspect.h"
#include "conditions/piece_is_not_of_lineage.h"
#include "conditions/piece_is_of_aspect.h"
#include "conditions/piece_is_of_lineage.h"
#include "conditions/piece_life_equals.h"
#include "conditions/piece_life_ge_than.h"
#include "conditions/piece_life_le_than.h"
#include "conditions/piece_name_contains.h"
#include "conditions/piece_name_equals.h"
#include "conditions/piece_power_equals.h"
#include "conditions/piece_power_ge_than.h"
#include "conditions/piece_power_le_than.h"
#include "conditions/piece_spawn_cost_equals.h"
#include "conditions/piece_spawn_cost_ge_than.h"
#include "conditions/piece_spawn_cost_le_than.h"
#include "foundation/condition_types.h"
#include "foundation/name_tables.h"
#include "game/aspect_letters.h"

namespace {

// Makes the condition of one item from its value; null when the value is
// not a valid number.
typedef condition* (*text_builder)(const std::string& value);

// One offered condition: the type id matched against the vocabulary's result, and the builder that
// turns the item's value into the condition.
struct text_row {
    int type_id;
    text_builder build;
    // What the value stands for, named when it gives no condition ("Not a
    // valid power value: ..."); null for the conditions that take any value.
    const char* value_kind;
};

// The whole value as a decimal int: an optional sign and digits only,
// within the int range.
bool whole_int(const std::string& value, int& out) {
    // lexical_cast rejects any extra character, spaces included, so the value must already be
    // trimmed; an empty value fails too, and on failure out is left as it was.
    try {
        out = boost::lexical_cast<int>(value);
        return true;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

// For the conditions that take no value: a value, if given, is ignored and a condition is always
// made.
template <class T>
condition* plain(const std::string&) {
    return new T();
}

// A name the table does not hold is read as the table's first entry (the
// NONE value), as ever, but named in a notice: a misspelt name would
// otherwise quietly match pieces of no aspect or lineage.
void note_unknown_name(const std::vector<std::string>& names, const std::string& value) {
    if (std::find(names.begin(), names.end(), value) != names.end())
        return;
    std::printf("Unknown name %s, read as %s\n", value.c_str(), names.empty() ? "" : names[0].c_str());
}

// Never null: an unknown name still makes a condition, after the notice.
template <class T>
condition* of_aspect(const std::string& value) {
    note_unknown_name(aspect_names, value);
    return new T(aspect_from_name(value));
}

template <class T>
condition* of_lineage(const std::string& value) {
    note_unknown_name(lineage_names, value);
    return new T(lineage_from_name(value));
}

// Null only when the value fails whole_int, as "3x" or "" do; "-2" makes a condition holding -2.
template <class T>
condition* of_int(const std::string& value) {
    int n = 0;
    if (!whole_int(value, n)) return nullptr;
    return new T(n);
}

// The trimmed value as given, possibly empty, unchecked; never null.
template <class T>
condition* of_text(const std::string& value) {
    return new T(value);
}

// The four counts start at zero before count_aspect_letters reads the value; never null.
template <class T>
condition* of_aspect_letters(const std::string& value) {
    int valor = 0, fear = 0, madness = 0, passion = 0;
    count_aspect_letters(value, valor, fear, madness, passion);
    return new T(valor, fear, madness, passion);
}

// The cost bound as a fixed amount.
condition* spawn_cost_at_most(const std::string& value) {
    // Unlike the other number rows, the bound is wrapped in a new discrete_value that the
    // condition receives; a bad number returns null before anything is allocated.
    int n = 0;
    if (!whole_int(value, n)) return nullptr;
    return new piece_spawn_cost_le_than(new discrete_value(n));
}

// The words put into "Not a valid ... value" messages; the rows whose builders never return null
// hold null instead.
const char spawn_cost_value[] = "spawn cost";
const char power_value[] = "power";
const char life_value[] = "life";
const char defense_value[] = "defense";

// The piece conditions the text form offers, one row per type id.
const text_row text_rows[] = {
    {CONDITION_TYPE_PIECE_IS_OF_ASPECT, of_aspect<piece_is_of_aspect>, nullptr},
    {CONDITION_TYPE_PIECE_IS_NOT_OF_ASPECT, of_aspect<piece_is_not_of_aspect>, nullptr},
    {CONDITION_TYPE_PIECE_IS_OF_LINEAGE, of_lineage<piece_is_of_lineage>, nullptr},
    {CONDITION_TYPE_PIECE_IS_NOT_OF_LINEAGE, of_lineage<piece_is_not_of_lineage>, nullptr},
    {CONDITION_TYPE_PIECE_IS_CREATURE, plain<piece_is_creature>, nullptr},
    {CONDITION_TYPE_PIECE_IS_LOCATION, plain<piece_is_location>, nullptr},
    {CONDITION_TYPE_PIECE_SPAWN_COST_LE_THAN, spawn_cost_at_most, spawn_cost_value},
    {CONDITION_TYPE_PIECE_SPAWN_COST_GE_THAN, of_int<piece_spawn_cost_ge_than>, spawn_cost_value},
    {CONDITION_TYPE_PIECE_SPAWN_COST_EQUALS, of_int<piece_spawn_cost_equals>, spawn_cost_value},
    {CONDITION_TYPE_PIECE_POWER_LE_THAN, of_int<piece_power_le_than>, power_value},
    {CONDITION_TYPE_PIECE_POWER_GE_THAN, of_int<piece_power_ge_than>, power_value},
    {CONDITION_TYPE_PIECE_POWER_EQUALS, of_int<piece_power_equals>, power_value},
    {CONDITION_TYPE_PIECE_LIFE_LE_THAN, of_int<piece_life_le_than>, life_value},
    {CONDITION_TYPE_PIECE_LIFE_GE_THAN, of_int<piece_life_ge_than>, life_value},
    {CONDITION_TYPE_PIECE_LIFE_EQUALS, of_int<piece_life_equals>, life_value},
    {CONDITION_TYPE_PIECE_DEFENSE_LE_THAN, of_int<piece_defense_le_than>, defense_value},
    {CONDITION_TYPE_PIECE_DEFENSE_GE_THAN, of_int<piece_defense_ge_than>, defense_value},
    {CONDITION_TYPE_PIECE_DEFENSE_EQUALS, of_int<piece_defense_equals>, defense_value},
    {CONDITION_TYPE_PIECE_NAME_EQUALS, of_text<piece_name_equals>, nullptr},
    {CONDITION_TYPE_PIECE_NAME_CONTAINS, of_text<piece_name_contains>, nullptr},
    {CONDITION_TYPE_PIECE_ASPECT_COST_EQUALS, of_aspect_letters<piece_aspect_cost_equals>, nullptr},
    {CONDITION_TYPE_PIECE_ASPECT_COST_GE_THAN, of_aspect_letters<piece_aspect_cost_ge_than>, nullptr},
};

// A linear search in table order; the first row with the id wins, and an id with no row gives
// null.
const text_row* find_text_row(int type_id) {
    for (const text_row& row : text_rows) {
        if (row.type_id == type_id) return &row;
    }
    return nullptr;
}

// Strips the six blank bytes from both ends only; blanks inside an item stay.
std::string trimmed(const std::string& text) {
    return boost::algorithm::trim_copy_if(text, boost::algorithm::is_any_of(" \t\n\v\f\r"));
}

}  // namespace

condition_list parse_condition_string(const std::string& expression) {
    condition_list conditions;
    // char_separator drops empty tokens by default, so "A::B" gives two items and a trailing ":"
    // adds none.
    typedef boost::tokenizer<boost::char_separator<char>> item_tokenizer;
    const boost::char_separator<char> colon(":");
    const item_tokenizer items(expression, colon);
    for (const std::string& raw_item : items) {
        // The item is trimmed, split at its first ';' and both halves trimmed again: "
        // CONDITION_TYPE_PIECE_LIFE_EQUALS ; 4 " gives that name and the value "4", and in "X;a;b"
        // the value is "a;b". Without ';', substr(0, npos) takes the whole item and the value is
        // empty.
        const std::string item = trimmed(raw_item);
        const std::string::size_type split = item.find(';');
        const std::string name = trimmed(item.substr(0, split));
        const std::string value = split == std::string::npos ? std::string() : trimmed(item.substr(split + 1));

        // -1 means the vocabulary does not hold the name.
        const int type_id = condition_type_from_name(name);
        if (type_id == -1) {
            std::printf("No such condition %s, skipping...\n", name.c_str());
            continue;
        }
        // A name the vocabulary holds can still have no row here, such as
        // CONDITION_TYPE_CONTROL_MATCH_PIECES.
        const text_row* row = find_text_row(type_id);
        if (row == nullptr) {
            std::printf("No condition type %d\n", type_id);
            continue;
        }
        // The new condition passes to the returned list; nothing is deleted here.
        condition* made = row->build(value);
        if (made == nullptr) {
            // Reached only through the number rows, the only builders that can return null, so
            // value_kind is set whenever this prints.
            std::printf("Not a valid %s value: %s\n", row->value_kind, value.c_str());
            continue;
        }
        conditions.push_back(made);
    }
    return conditions;
}
