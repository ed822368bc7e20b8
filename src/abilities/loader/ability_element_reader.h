#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_record.h"

class TiXmlElement;
class piece;

// How a name in an ability element is turned into a number. Every lookup
// compares the whole text exactly, letter case included; a name it does not
// know gives the value in brackets, without a message (unless the case
// reads it with named_or_first or name_list_or_first), and no name is ever
// added to a table.
enum class name_kind {
    event,            // EVENT_ID_* to the event id [0]
    ability_type,     // ABILITY_TYPE_* to the ability type id [0]
    piece_action,     // ACTION_SACRIFICE ... ACTION_REMOVE_FROM_GAME, 0-4 [-1]
    piece_attribute,  // PIECE_ATTRIBUTE_POWER ... PIECE_ATTRIBUTE_SPAWN_COST, 0-3 [-1]
    attack_type,      // ATTACK_TYPE_* [0]
    aspect,           // ASPECT_* [0]
    damage_type,      // DAMAGE_TYPE_* to its flag value [0]
    ability_style,    // ABILITY_STYLE_* [-1]
    activation_type,  // ACTIVATED_ABILITY_ACTIVATION_TYPE_* [-100]
};

// Where an element stands, for messages: "FILE: PATH", the file the element
// was read from and the path of elements from below the root down to it,
// such as "pieces/x/knight.qpd: triggered_abilities/triggered_ability[2]".
// An element that shares its name with siblings gets its place among them
// (from 1) in brackets.
std::string ability_element_place(const TiXmlElement* element);

// Reads the child elements of one ability element for its type's case, each
// by the rule of its kind, and arranges the values in constructor order in
// the argument record. A case calls one reading function per element, in the
// order of its element table, then construct_with with the names of its
// constructor's arguments:
//
//     void read_ambush(ability_element_reader& r) {
//         r.text("desc");
//         r.text("desc_long");
//         r.conditions("piece_conditions");
//         r.calc("calculation");
//         r.construct_with({"calculation", "piece_conditions", "desc", "desc_long"});
//     }
//
// A reading function without a fallback reads a required element: when it
// is missing, the kind's message ("Could not find string desc") and then
// "FILE: PATH: required element missing" are printed on standard output and
// the program ends with exit code 25. One with a fallback uses it for a
// missing element. Lists, conditions, calculations and nested abilities are
// never required. Only the first child of a name is read; attributes and
// children that no case reads are ignored.
//
// What the reader makes (conditions, calculations, nested abilities, the
// record) goes to the owner piece's load store.
class ability_element_reader {
public:
    // Reads the element of the record's type for the owner into the record.
    ability_element_reader(const TiXmlElement* element, piece* owner, ability_record* record);
    ability_element_reader(const ability_element_reader&) = delete;
    ability_element_reader& operator=(const ability_element_reader&) = delete;

    // --- Single values ---

    // The child's text; a child without text reads as the empty text.
    void text(const char* name);
    void text(const char* name, const std::string& fallback);
    // The text as atoi reads it (leading digits; 0 for a text that does not
    // begin with a number). A child without text counts as missing.
    void integer(const char* name);
    void integer(const char* name, int fallback);
    // True exactly for "true" in any letter case ("1" and "yes" are false).
    // A child without text counts as missing.
    void flag(const char* name);
    void flag(const char* name, bool fallback);
    // A text of exactly one character; any other text counts as missing.
    void character(const char* name);
    void character(const char* name, char fallback);
    // A name looked up by its kind (missing: "Could not find string NAME").
    void named(const char* name, name_kind kind);
    void named(const char* name, name_kind kind, int fallback);
    // As named, for a class that reads a name its table does not hold as
    // the table's first value, 0: such a name is named in a notice at the
    // child that holds it, "FILE: PATH: unknown name WORD, read as FIRST".
    // An empty text reads as 0 without a notice. Only for the kinds whose
    // value is the name's place in its table (piece_action, piece_attribute,
    // attack_type, aspect, ability_style, activation_type); asking it of
    // another kind is a fault of the case (reported, abort).
    void named_or_first(const char* name, name_kind kind);
    // The child act_type, an ACTIVATED_ABILITY_ACTIVATION_TYPE_* name; one
    // that names no activation type reads as no_activation_type, which no
    // activation offers, and is named in a notice at the child, "FILE:
    // PATH/act_type: unknown name WORD, read as no activation type, the
    // ability cannot be activated" (an empty text without one). Stored as
    // "act_type". Missing and required: "Could not find activation type".
    void activation_type();
    void activation_type(int fallback);
    // The child act_cost, an ACTIVATED_ABILITY_ACTIVATION_COST_* name; one
    // that names no cost leaves -1 (also the fallback of the optional form).
    // Stored as "act_cost". Missing and required: "Could not find
    // activation cost".
    void activation_cost();
    void activation_cost(int fallback);
    // The child lineage, a LINEAGE_* name (0 for an unknown one). Stored as
    // "lineage".
    void lineage();
    void lineage(int fallback);

    // --- Lists: a missing list child gives an empty list ---

    // The texts of the item children of the list child, in order; an item
    // without text prints "Could not find string under LIST" and is left
    // out.
    void text_list(const char* list, const char* item);
    // The same items, each looked up by the kind into a list of integers.
    void name_list(const char* list, const char* item, name_kind kind);
    // The same items, each read as named_or_first reads a name: one that the
    // table does not hold reads as 0 and is named in a notice at its item.
    void name_list_or_first(const char* list, const char* item, name_kind kind);
    // The first character of each item.
    void character_list(const char* list, const char* item);
    // The reactive type list: the `id` children of `reactive_ids`, each an
    // ability type name looked up into its id (0 for an unknown name, -1 for
    // an id without text, no message). Stored as "reactive_ids".
    void reactive_ids();

    // --- Conditions and calculations ---

    // Every `condition` child of the named child. A condition that does not
    // parse is left out after the reader's message, and "FILE: PATH:
    // condition under NAME left out".
    void conditions(const char* name);
    // The named child itself as one condition; null when it is missing or
    // does not parse (silently).
    void single_condition(const char* name);
    // As single_condition, for a class that cannot work without the
    // condition: when it is missing or does not parse, this ability will be
    // skipped after reading: "FILE: PATH: NAME missing or unusable, ability
    // skipped".
    void needed_condition(const char* name);
    // The named child itself as one calculation. When it is missing or does
    // not parse, the reader's message and "FILE: PATH: calculation NAME
    // missing, counts as 0" are printed and the value is a shared
    // calculation that always gives 0, never null.
    void calc(const char* name);
    // As calc, for a class that a value of 0 in place of the calculation
    // would turn into something other than the file says: when it is
    // missing or does not parse, the reader's message is printed and this
    // ability will be skipped after reading: "FILE: PATH: NAME missing or
    // unusable, ability skipped". Stored as null.
    void needed_calc(const char* name);

    // --- Nested abilities ---

    // The named child as a whole ability element of its own, loaded with the
    // same owner and completed before this one is built. A child named
    // activated_ability, static_ability or triggered_ability must build an
    // ability of that kind. When the child is missing, yields no ability or
    // one of another kind, the value is null and this ability will be
    // skipped: "FILE: PATH: nested NAME missing or unusable, ability
    // skipped".
    void nested(const char* name);
    // The item children of the list child, each loaded as above, in
    // document order; items that yield no ability are left out (with the
    // messages of their own loading), and so are items of another kind than
    // style (an ABILITY_STYLE_* value; -1 takes any kind), with "FILE: ITEM
    // PATH: nested ITEM of another kind, left out". Never skips this one.
    void nested_list(const char* list, const char* item, int style);

    // --- Values not read from a child ---

    // Sets the named value directly (a case whose reads depend on one
    // another passes fixed values for the elements it does not read).
    void put(const char* name, const ability_value& value);
    // A value read (or put) before, for a case that reads further elements
    // depending on it. Asking for a name not read is a fault of the case.
    const ability_value& value(const char* name) const;
    bool flag_value(const char* name) const;
    int integer_value(const char* name) const;

    // Arranges the values in the order of the class's constructor arguments
    // (after the owner) into the record. Every name must have been read or
    // put; a name missing here is a fault of the case (reported, abort).
    void construct_with(std::initializer_list<const char*> names);

    // The element itself, for a case that needs more than the kinds give.
    const TiXmlElement* element() const { return element_; }
    piece* owner() const { return owner_; }
    // "FILE: PATH" of the element.
    const std::string& place() const { return place_; }
    // Why the ability is to be skipped after reading (a nested ability that
    // is missing or unusable), or empty.
    const std::string& skip_reason() const { return skip_reason_; }

private:
    // Ends the program over a missing required element.
    [[noreturn]] void missing(const char* format, const char* name) const;
    // The place of the text in the kind's table of places; 0, named in a
    // notice at the holder, for a text that is not empty and not there.
    int name_or_first(const TiXmlElement* holder, const std::string& text, name_kind kind) const;
    void store(const char* name, const ability_value& value);
    const ability_argument* read_value(const char* name) const;

    const TiXmlElement* element_;
    piece* owner_;
    ability_record* record_;
    std::string place_;
    std::string skip_reason_;
    // The values in reading order.
    std::vector<ability_argument> read_;
};

// The conditions of the `condition` children of the element's child of that
// name, in document order, as the `conditions` kind reads them: each that
// does not parse is left out after the condition reader's message and
// "PLACE: condition under NAME left out".
condition_list read_ability_condition_list(const TiXmlElement* element, const char* name, const std::string& place);

// The calculation that stands in for a missing one: always 0, shared by all
// abilities for the whole program, and never changed.
calculation* missing_calculation_value();
