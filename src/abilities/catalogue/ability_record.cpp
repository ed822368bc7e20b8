/*
 * Gives typed access to an ability record's arguments. Every accessor goes through get, which
 * checks the position and the variant alternative, and on a mismatch prints a message on standard
 * error and aborts; builders can therefore read positions without checks of their own. A kind-name
 * table, sized to the variant, names the kinds in those messages, and find looks arguments up by
 * element name instead of position.
 */
#include "abilities/catalogue/ability_record.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The names must follow the order of ability_value's alternatives: index 0 is int, 7
// condition_list, 11 the nested ability list.
const char* const record_value_kind_names[] = {
    "integer",        "flag",           "character", "text",        "integer list",    "character list",
    "text list",      "condition list", "condition", "calculation", "nested ability", "nested ability list",
};

// Compilation fails when the counts differ, so index() can never read past the table; the order
// itself is not checked.
static_assert(sizeof record_value_kind_names / sizeof record_value_kind_names[0] ==
                  std::variant_size<ability_value>::value,
              "one kind name per value alternative");

}  // namespace

// variant::index gives the alternative's position, which is used directly as the table index.
const char* ability_value_kind_name(const ability_value& value) { return record_value_kind_names[value.index()]; }

template <typename T>
const T& ability_record::get(std::size_t position, const char* kind) const {
    if (position >= arguments.size()) {
        std::fprintf(stderr, "Record of ability type %d (%s) has no argument %zu: its builder asked for a %s\n",
                     type_id, type_name.c_str(), position, kind);
        std::abort();
    }
    const ability_argument& argument = arguments[position];
    // get_if gives null on a kind mismatch, so a char argument asked for as an integer aborts
    // rather than being converted.
    const T* value = std::get_if<T>(&argument.value);
    if (value == nullptr) {
        std::fprintf(stderr, "Argument %zu (%s) of the record of ability type %d (%s) is a %s, its builder asked for a %s\n",
                     position, argument.name.c_str(), type_id, type_name.c_str(),
                     ability_value_kind_name(argument.value), kind);
        std::abort();
    }
    return *value;
}

int ability_record::integer(std::size_t position) const { return get<int>(position, "integer"); }

bool ability_record::flag(std::size_t position) const { return get<bool>(position, "flag"); }

char ability_record::character(std::size_t position) const { return get<char>(position, "character"); }

const std::string& ability_record::text(std::size_t position) const { return get<std::string>(position, "text"); }

const std::vector<int>& ability_record::integers(std::size_t position) const {
    return get<std::vector<int>>(position, "integer list");
}

const std::vector<char>& ability_record::characters(std::size_t position) const {
    return get<std::vector<char>>(position, "character list");
}

const std::vector<std::string>& ability_record::texts(std::size_t position) const {
    return get<std::vector<std::string>>(position, "text list");
}

const condition_list& ability_record::conditions(std::size_t position) const {
    return get<condition_list>(position, "condition list");
}

condition* ability_record::single_condition(std::size_t position) const {
    return get<condition*>(position, "condition");
}

calculation* ability_record::calc(std::size_t position) const { return get<calculation*>(position, "calculation"); }

ability* ability_record::nested(std::size_t position) const { return get<ability*>(position, "nested ability"); }

const std::vector<ability*>& ability_record::nested_list(std::size_t position) const {
    return get<std::vector<ability*>>(position, "nested ability list");
}

// Scans in record order, so with duplicate names the first one wins.
const ability_argument* ability_record::find(const std::string& name) const {
    for (const ability_argument& argument : arguments) {
        if (argument.name == name) return &argument;
    }
    return nullptr;
}
