/*
 * Reads the values an ability needs from its piece-file element into a list of named arguments,
 * then copies the requested ones into the ability record. Each reader method reads one element by
 * name, either required (a missing one prints the place and exits) or with a fallback, and stores
 * the result under that name. The needed and nested readers instead record a skip reason for the
 * first missing value. The value accessors abort when a case asks for a name it has not read, or
 * reads it as the wrong type.
 */
#include "abilities/loader/ability_element_reader.h"

#include <cstdio>
#include <cstdlib>

#include <tinyxml.h>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/ability.h"
#include "abilities/loader/ability_loader.h"
#include "calculations/calculation_reader.h"
#include "calculations/discrete_value.h"
#include "conditions/condition_reader.h"
#include "foundation/fatal_exit.h"
#include "foundation/logging.h"
#include "foundation/name_tables.h"
#include "game/xml_readers.h"

namespace {

// The exit code of a piece file that lacks a required value.
const int missing_element_exit_code = 25;

// The number a name stands for, by its kind; the kind's value for a name it
// does not know. No table is changed.
int ability_element_name_value(const std::string& text, name_kind kind) {
    // Each kind maps through its own lookup. Only the ability_type case is decided here, and it
    // gives 0 for a name that is not in ability_type_map.
    switch (kind) {
    case name_kind::event:
        return event_id_from_name(text);
    case name_kind::ability_type: {
        const auto found = ability_type_map.find(text);
        return found == ability_type_map.end() ? 0 : found->second;
    }
    case name_kind::piece_action:
        return piece_action_kind_from_name(text);
    case name_kind::piece_attribute:
        return piece_attribute_from_name(text);
    case name_kind::attack_type:
        return attack_type_from_name(text);
    case name_kind::aspect:
        return aspect_from_name(text);
    case name_kind::damage_type:
        return damage_type_from_name(text);
    case name_kind::ability_style:
        return ability_style_from_name(text);
    case name_kind::activation_type:
        return activation_type_from_name(text);
    }
    // Reached only for a kind value outside the listed cases.
    return 0;
}

// The table of a kind whose value is the name's place in it; null for the
// kinds whose values are not places.
const std::vector<std::string>* table_of_places(name_kind kind) {
    // A kind's value is a place when its number is the name's index in the listed table. Event,
    // ability type and damage type values are not places.
    switch (kind) {
    case name_kind::piece_action:
        return &piece_action_kind_names;
    case name_kind::piece_attribute:
        return &piece_attribute_names;
    case name_kind::attack_type:
        return &attack_type_names;
    case name_kind::aspect:
        return &aspect_names;
    case name_kind::ability_style:
        return &ability_style_names;
    case name_kind::activation_type:
        return &activation_type_names;
    case name_kind::event:
    case name_kind::ability_type:
    case name_kind::damage_type:
        break;
    }
    return nullptr;
}

// The kind of ability a nested element of this name must build, or -1 for
// any kind.
int style_of_nested_element(const std::string& name) {
    // Example: nested with "activated_ability" rejects a built static ability. Any other element
    // name accepts every style.
    if (name == "static_ability") return ABILITY_STYLE_STATIC;
    if (name == "activated_ability") return ABILITY_STYLE_ACTIVATED;
    if (name == "triggered_ability") return ABILITY_STYLE_TRIGGERED;
    return -1;
}

std::string ability_element_step(const TiXmlElement* element, const TiXmlElement* parent) {
    std::string step = element->Value() != nullptr ? element->Value() : "";
    if (parent == nullptr) return step;
    // position is 1-based and counts only the siblings that share the element's name.
    int position = 0;
    int count = 0;
    for (const TiXmlElement* sibling = parent->FirstChildElement(step.c_str()); sibling != nullptr;
         sibling = sibling->NextSiblingElement(step.c_str())) {
        ++count;
        if (sibling == element) position = count;
    }
    // Example: the second of three condition children gives condition[2], while a lone child gives
    // just condition.
    if (count > 1) step += "[" + std::to_string(position) + "]";
    return step;
}

}  // namespace

std::string ability_element_place(const TiXmlElement* element) {
    std::string file;
    // The document's value serves as the file name. With none set, the place reads (no file).
    const TiXmlDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    if (document != nullptr && document->Value() != nullptr) file = document->Value();
    if (file.empty()) file = "(no file)";

    std::vector<std::string> steps;
    for (const TiXmlElement* current = element; current != nullptr;) {
        const TiXmlNode* parent_node = current->Parent();
        const TiXmlElement* parent = parent_node != nullptr ? parent_node->ToElement() : nullptr;
        // The root element (<piece>) is left out, unless it is the element
        // itself.
        if (parent == nullptr && !steps.empty()) break;
        // Steps are gathered from the element upward, then joined in reverse order. Example: a
        // conditions element inside activated_ability inside the piece root, in a file named
        // units.xml, gives units.xml: activated_ability/conditions.
        steps.push_back(ability_element_step(current, parent));
        current = parent;
    }
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (!path.empty()) path += "/";
        path += *it;
    }
    return file + ": " + path;
}

calculation* missing_calculation_value() {
    // Created on the first call and returned to every caller, so all missing calculations share
    // one zero object.
    static calculation* const zero = new discrete_value(0);
    return zero;
}

// The place is worked out once here and reused by every message this reader prints.
ability_element_reader::ability_element_reader(const TiXmlElement* element, piece* owner, ability_record* record)
    : element_(element), owner_(owner), record_(record), place_(ability_element_place(element)) {}

void ability_element_reader::missing(const char* format, const char* name) const {
    prepare_fatal_exit();
    // The caller's format takes the name as its single %s. The place follows on a line of its own.
    std::printf(format, name);
    std::printf("\n%s: required element missing\n", place_.c_str());
    std::fflush(stdout);
    // Ends the process with the piece file's exit code, so no caller ever sees a return.
    std::exit(missing_element_exit_code);
}

void ability_element_reader::store(const char* name, const ability_value& value) {
    // Appends without checking the name. read_value returns the first match, so a second store
    // under the same name is never found.
    read_.push_back(ability_argument{name, value});
}

const ability_argument* ability_element_reader::read_value(const char* name) const {
    // A linear search by name over only the values this element's case has read.
    for (const ability_argument& argument : read_) {
        if (argument.name == name) return &argument;
    }
    return nullptr;
}

void ability_element_reader::text(const char* name) {
    std::string value;
    // Required: a missing string ends the process through missing.
    if (!read_xml_string(element_, name, value, false)) missing("Could not find string %s", name);
    store(name, value);
}

void ability_element_reader::text(const char* name, const std::string& fallback) {
    // The value starts as the fallback and the read's result is ignored, so the fallback is stored
    // unless the read writes a value.
    std::string value = fallback;
    read_xml_string(element_, name, value, false);
    store(name, value);
}

void ability_element_reader::integer(const char* name) {
    int value = 0;
    if (!read_xml_int(element_, name, value, false)) missing("Could not find int value with name %s", name);
    store(name, value);
}

void ability_element_reader::integer(const char* name, int fallback) {
    int value = fallback;
    read_xml_int(element_, name, value, false);
    store(name, value);
}

void ability_element_reader::flag(const char* name) {
    bool value = false;
    if (!read_xml_bool(element_, name, value, false)) missing("Could not find bool value with name %s", name);
    store(name, value);
}

void ability_element_reader::flag(const char* name, bool fallback) {
    bool value = fallback;
    read_xml_bool(element_, name, value, false);
    store(name, value);
}

void ability_element_reader::character(const char* name) {
    char value = '\0';
    if (!read_xml_char(element_, name, value, false)) missing("Could not find char value with name %s", name);
    store(name, value);
}

void ability_element_reader::character(const char* name, char fallback) {
    char value = fallback;
    read_xml_char(element_, name, value, false);
    store(name, value);
}

void ability_element_reader::named(const char* name, name_kind kind) {
    std::string text_value;
    if (!read_xml_string(element_, name, text_value, false)) missing("Could not find string %s", name);
    // An unknown name is not an error here. It stores whatever ability_element_name_value returns
    // for it, which is 0 for an ability type.
    store(name, ability_element_name_value(text_value, kind));
}

void ability_element_reader::named(const char* name, name_kind kind, int fallback) {
    std::string text_value;
    // The fallback applies only when the element is absent. A present but unknown name stores the
    // kind's own value instead.
    store(name, read_xml_string(element_, name, text_value, false) ? ability_element_name_value(text_value, kind) : fallback);
}

int ability_element_reader::name_or_first(const TiXmlElement* holder, const std::string& text,
                                          name_kind kind) const {
    // Only kinds with a table of places are allowed. Event, ability type and damage type abort the
    // process here, as does an empty table.
    const std::vector<std::string>* table = table_of_places(kind);
    if (table == nullptr || table->empty()) {
        std::fprintf(stderr, "The case of ability type %d reads a name of a kind without a table of places\n",
                     record_->type_id);
        std::abort();
    }
    // Example: a name at index 2 of the table returns 2.
    for (std::size_t place = 0; place < table->size(); ++place) {
        if ((*table)[place] == text) return static_cast<int>(place);
    }
    // An unknown non-empty name is reported along with the table's first name and yields place 0.
    // An empty name yields 0 with no report.
    if (!text.empty()) {
        report_unknown_name(holder, text, table->front());
        std::fflush(stdout);
    }
    return 0;
}

void ability_element_reader::named_or_first(const char* name, name_kind kind) {
    std::string text_value;
    if (!read_xml_string(element_, name, text_value, false)) missing("Could not find string %s", name);
    // The first child with this name is passed as the holder, for the report of an unknown name.
    store(name, name_or_first(element_->FirstChildElement(name), text_value, kind));
}

void ability_element_reader::activation_type() {
    int value = 0;
    if (!read_xml_act_type(element_, value, false)) missing("%s", "Could not find activation type");
    // Stored under the fixed name act_type, which is the name construct_with must be given to find
    // it.
    store("act_type", value);
}

void ability_element_reader::activation_type(int fallback) {
    int value = fallback;
    read_xml_act_type(element_, value, false);
    store("act_type", value);
}

void ability_element_reader::activation_cost() {
    int value = -1;
    if (!read_xml_act_cost(element_, value, false)) missing("%s", "Could not find activation cost");
    // Stored under the fixed name act_cost.
    store("act_cost", value);
}

void ability_element_reader::activation_cost(int fallback) {
    int value = fallback;
    read_xml_act_cost(element_, value, false);
    store("act_cost", value);
}

void ability_element_reader::lineage() {
    int value = 0;
    // The lineage is reported through the string message and stored under the fixed name lineage.
    if (!read_xml_lineage(element_, value, false)) missing("Could not find string %s", "lineage");
    store("lineage", value);
}

void ability_element_reader::lineage(int fallback) {
    int value = fallback;
    read_xml_lineage(element_, value, false);
    store("lineage", value);
}

void ability_element_reader::text_list(const char* list, const char* item) {
    store(list, read_xml_string_list(element_, list, item));
}

void ability_element_reader::name_list(const char* list, const char* item, name_kind kind) {
    std::vector<int> values;
    // Unknown names are kept as the kind's value, so the list holds one entry per item.
    for (const std::string& text_value : read_xml_string_list(element_, list, item))
        values.push_back(ability_element_name_value(text_value, kind));
    store(list, values);
}

void ability_element_reader::name_list_or_first(const char* list, const char* item, name_kind kind) {
    std::vector<int> values;
    const TiXmlElement* parent = element_ != nullptr ? element_->FirstChildElement(list) : nullptr;
    // Walks the items directly, so each item's own element can be named in the report of an
    // unknown name.
    for (const TiXmlElement* child = parent != nullptr ? parent->FirstChildElement(item) : nullptr; child != nullptr;
         child = child->NextSiblingElement(item)) {
        const char* text_value = child->GetText();
        if (text_value == nullptr) {
            // As every text list reads an item without text.
            notice_printf("Could not find string under %s\n", list);
            continue;
        }
        values.push_back(name_or_first(child, text_value, kind));
    }
    std::fflush(stdout);
    store(list, values);
}

void ability_element_reader::character_list(const char* list, const char* item) {
    std::vector<char> values;
    for (const std::string& text_value : read_xml_string_list(element_, list, item)) {
        // Only the first character of each item is kept, and an empty item adds nothing. Example:
        // items fire and x give f and x.
        if (!text_value.empty()) values.push_back(text_value[0]);
    }
    store(list, values);
}

void ability_element_reader::reactive_ids() {
    std::vector<int> values;
    const TiXmlElement* list = element_ != nullptr ? element_->FirstChildElement("reactive_ids") : nullptr;
    for (const TiXmlElement* id = list != nullptr ? list->FirstChildElement("id") : nullptr; id != nullptr;
         id = id->NextSiblingElement("id")) {
        const char* text_value = id->GetText();
        // An id without text keeps its slot as -1 and an unknown name gives 0, so the list stays
        // aligned with the id elements.
        values.push_back(text_value != nullptr ? ability_element_name_value(text_value, name_kind::ability_type) : -1);
    }
    store("reactive_ids", values);
}

condition_list read_ability_condition_list(const TiXmlElement* element, const char* name, const std::string& place) {
    // parse_conditions builds what it can; the count of condition entries below measures how many
    // it dropped.
    condition_list made = parse_conditions(element, name);
    const TiXmlElement* list = element != nullptr ? element->FirstChildElement(name) : nullptr;
    std::size_t given = 0;
    for (const TiXmlElement* entry = list != nullptr ? list->FirstChildElement("condition") : nullptr;
         entry != nullptr; entry = entry->NextSiblingElement("condition"))
        ++given;
    // One notice is printed per dropped entry. Example: 3 entries with 2 made give one notice;
    // more made than given gives none.
    for (std::size_t left_out = made.size(); left_out < given; ++left_out)
        notice_printf("%s: condition under %s left out\n", place.c_str(), name);
    std::fflush(stdout);
    return made;
}

void ability_element_reader::conditions(const char* name) {
    store(name, read_ability_condition_list(element_, name, place_));
}

void ability_element_reader::single_condition(const char* name) {
    ::condition* made = create_condition(element_, name);
    // Stored even when null. Unlike needed_condition, this sets no skip reason.
    store(name, made);
}

void ability_element_reader::needed_condition(const char* name) {
    ::condition* made = create_condition(element_, name);
    // Only the first failing needed value sets the reason; later ones leave it unchanged.
    if (made == nullptr && skip_reason_.empty()) skip_reason_ = std::string(name) + " missing or unusable";
    store(name, made);
}

void ability_element_reader::calc(const char* name) {
    ::calculation* made = create_calculation(element_, name);
    if (made == nullptr) {
        notice_printf("%s: calculation %s missing, counts as 0\n", place_.c_str(), name);
        std::fflush(stdout);
        // Replaced by the shared zero, so the case receives a calculation here even when none was
        // read.
        made = missing_calculation_value();
    }
    store(name, made);
}

void ability_element_reader::needed_calc(const char* name) {
    ::calculation* made = create_calculation(element_, name);
    if (made == nullptr && skip_reason_.empty()) skip_reason_ = std::string(name) + " missing or unusable";
    // Null is stored as it is, and the skip reason records the failure.
    store(name, made);
}

void ability_element_reader::nested(const char* name) {
    // Only the first child with this name is built.
    const TiXmlElement* child = element_ != nullptr ? element_->FirstChildElement(name) : nullptr;
    ::ability* built = child != nullptr ? create_ability_from_xml(child, owner_) : nullptr;
    const int style = style_of_nested_element(name);
    // A built ability of the wrong style is dropped, and the same skip reason then covers both a
    // missing and a rejected ability.
    if (built != nullptr && style >= 0 && built->style != style) built = nullptr;
    if (built == nullptr && skip_reason_.empty()) skip_reason_ = std::string("nested ") + name + " missing or unusable";
    store(name, built);
}

void ability_element_reader::nested_list(const char* list, const char* item, int style) {
    std::vector<::ability*> built_list;
    const TiXmlElement* list_element = element_ != nullptr ? element_->FirstChildElement(list) : nullptr;
    for (const TiXmlElement* entry = list_element != nullptr ? list_element->FirstChildElement(item) : nullptr;
         entry != nullptr; entry = entry->NextSiblingElement(item)) {
        ::ability* built = create_ability_from_xml(entry, owner_);
        // Items that fail to build are left out with no notice; only a wrong style is reported.
        if (built == nullptr) continue;
        if (style >= 0 && built->style != style) {
            notice_printf("%s: nested %s of another kind, left out\n", ability_element_place(entry).c_str(), item);
            std::fflush(stdout);
            continue;
        }
        built_list.push_back(built);
    }
    store(list, built_list);
}

// Lets a case store a value it worked out itself rather than read from the element.
void ability_element_reader::put(const char* name, const ability_value& value) { store(name, value); }

const ability_value& ability_element_reader::value(const char* name) const {
    const ability_argument* found = read_value(name);
    // An unread name aborts the process, unlike a missing element, which exits with code 25.
    if (found == nullptr) {
        std::fprintf(stderr, "The case of ability type %d asked for %s, which it has not read\n", record_->type_id,
                     name);
        std::abort();
    }
    return found->value;
}

bool ability_element_reader::flag_value(const char* name) const {
    // ability_value is a variant, and get_if yields null when the stored alternative is not a
    // bool.
    const bool* found = std::get_if<bool>(&value(name));
    if (found == nullptr) {
        std::fprintf(stderr, "The case of ability type %d read %s as no flag\n", record_->type_id, name);
        std::abort();
    }
    return *found;
}

int ability_element_reader::integer_value(const char* name) const {
    // The same check for int; a stored char or string is not converted.
    const int* found = std::get_if<int>(&value(name));
    if (found == nullptr) {
        std::fprintf(stderr, "The case of ability type %d read %s as no integer\n", record_->type_id, name);
        std::abort();
    }
    return *found;
}

void ability_element_reader::construct_with(std::initializer_list<const char*> names) {
    // The record's arguments are replaced, in the order the names are given, because builders read
    // them by index, as the Wail and Wish builders read integer(0) and integer(1). Any name that
    // was not read aborts the process through value.
    record_->arguments.clear();
    for (const char* name : names) record_->arguments.push_back(ability_argument{name, value(name)});
}
