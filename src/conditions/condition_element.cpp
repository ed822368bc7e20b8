/*
 * Wraps one condition element and turns its child texts into typed values for the condition
 * builders. The direct readers all go through direct_text, so a missing or empty child returns
 * false before any conversion runs. The required and optional readers hand the element to the
 * shared read_xml_* helpers and differ only in the flag they pass and the value they start from.
 * Nothing is cached: each call looks the child up again.
 */
#include "conditions/condition_element.h"

#include <tinyxml.h>

#include "calculations/calculation_reader.h"
#include "foundation/name_tables.h"
#include "foundation/text_utils.h"
#include "game/aspect_letters.h"
#include "game/xml_readers.h"

condition_element::condition_element(const TiXmlElement* element) : element_(element) {}

bool condition_element::direct_text(const char* name, std::string& out) const {
    const TiXmlElement* child = element_->FirstChildElement(name);
    if (child == nullptr || child->GetText() == nullptr) return false;
    // GetText is checked before this copy because assigning a null char pointer to a std::string
    // is undefined.
    out = child->GetText();
    return true;
}

bool condition_element::direct_int(const char* name, int& out) const {
    std::string text;
    // The conversion runs only after direct_text succeeds, so out keeps the caller's value on a
    // miss.
    if (!direct_text(name, text)) return false;
    out = text_to_int(text);
    return true;
}

bool condition_element::direct_aspect(const char* name, int& out) const {
    std::string text;
    if (!direct_text(name, text)) return false;
    out = aspect_from_name(text);
    return true;
}

bool condition_element::direct_lineage(const char* name, int& out) const {
    std::string text;
    if (!direct_text(name, text)) return false;
    out = lineage_from_name(text);
    return true;
}

int condition_element::required_int(const char* name) const {
    int value = 0;
    // The value starts at 0 and the final true marks the child as required; the optional readers
    // pass false and start from the fallback instead, so an absent child leaves the fallback in
    // place.
    read_xml_int(element_, name, value, true);
    return value;
}

bool condition_element::required_bool(const char* name) const {
    bool value = false;
    read_xml_bool(element_, name, value, true);
    return value;
}

int condition_element::optional_int(const char* name, int fallback) const {
    int value = fallback;
    read_xml_int(element_, name, value, false);
    return value;
}

bool condition_element::optional_bool(const char* name, bool fallback) const {
    bool value = fallback;
    read_xml_bool(element_, name, value, false);
    return value;
}

std::string condition_element::required_string(const char* name) const {
    std::string text;
    read_xml_string(element_, name, text, true);
    return text;
}

void condition_element::aspect_letters(const char* name, int& valor, int& fear, int& madness, int& passion) const {
    count_aspect_letters(required_string(name), valor, fear, madness, passion);
}

std::vector<int> condition_element::name_list(const char* container, const char* item_name,
                                              std::int32_t (*lookup)(const std::string&)) const {
    std::vector<int> values;
    // Items are looked up one by one in document order, so the list keeps the items' order.
    for (const std::string& text : read_xml_string_list(element_, container, item_name))
        values.push_back(lookup(text));
    return values;
}

calculation* condition_element::calculation_child(const char* name) const {
    return create_calculation(element_, name);
}
