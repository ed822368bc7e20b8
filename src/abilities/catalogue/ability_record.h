#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "conditions/condition.h"

class ability;
class calculation;

// One value read from an ability element: a text, an integer (also every
// name looked up into a number: activation types and costs, event ids,
// ability type ids, lineages, piece action kinds and attributes, attack,
// aspect, damage and ability style values), a flag, a character, a list of
// any of these, a condition list, a single condition, a calculation, a
// nested ability or a list of nested abilities.
typedef std::variant<int, bool, char, std::string, std::vector<int>, std::vector<char>, std::vector<std::string>,
                     condition_list, condition*, calculation*, ability*, std::vector<ability*>>
    ability_value;

// A value with the name of the element it was read from ("act_type" and
// "act_cost" for the activation type and cost).
struct ability_argument {
    std::string name;
    ability_value value;
};

// The argument record of one ability element: its values in the order in
// which the ability class's constructor takes them, after the owner piece.
// A class builds its ability from the record alone, so the same record can
// build it again for another owner.
//
// The record holds the conditions, calculations and nested abilities it
// names by pointer; they, and the record, live in the load store of the
// piece whose file they were read from and are freed with that piece, never
// by the ability built from them.
class ability_record {
public:
    // The ability type id and the type name as the element wrote it.
    int type_id = 0;
    std::string type_name;
    // Where the element stands, "FILE: PATH", for messages about it.
    std::string place;
    // The values, in constructor order.
    std::vector<ability_argument> arguments;

    std::size_t size() const { return arguments.size(); }

    // The value at a position of the constructor's argument list (0 is the
    // first argument after the owner). Asking a position for a kind of
    // value it does not hold, or a position past the end, is a fault of the
    // class's builder: it is reported on standard error and the program
    // aborts, so that a test of the builder finds it at once.
    int integer(std::size_t position) const;
    bool flag(std::size_t position) const;
    char character(std::size_t position) const;
    const std::string& text(std::size_t position) const;
    const std::vector<int>& integers(std::size_t position) const;
    const std::vector<char>& characters(std::size_t position) const;
    const std::vector<std::string>& texts(std::size_t position) const;
    const condition_list& conditions(std::size_t position) const;
    condition* single_condition(std::size_t position) const;
    calculation* calc(std::size_t position) const;
    ability* nested(std::size_t position) const;
    const std::vector<ability*>& nested_list(std::size_t position) const;

    // The argument read from the named element, or null when there is none.
    const ability_argument* find(const std::string& name) const;

private:
    template <typename T>
    const T& get(std::size_t position, const char* kind) const;
};

// The name of the kind of value a value holds ("integer", "text", ...), for
// messages and tests.
const char* ability_value_kind_name(const ability_value& value);
