#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "conditions/condition.h"

class TiXmlElement;
class calculation;

// Reads the values of one condition element from its child elements, each
// child by one of the ways a condition type takes its values. Where a child
// name occurs more than once the first one counts; attributes are never
// read. The element is not changed.
class condition_element {
public:
    explicit condition_element(const TiXmlElement* element);

    // Direct values: the text of the named child, used as it is. False (and
    // the out value untouched) when the child is missing or has no text, in
    // which case the condition is not made.
    bool direct_text(const char* name, std::string& out) const;
    // The text read as a decimal integer (leading blanks, a sign, then the
    // digits up to the first other character; no digits give 0).
    bool direct_int(const char* name, int& out) const;
    // The text as an ASPECT_* name; an unknown name gives ASPECT_NONE.
    bool direct_aspect(const char* name, int& out) const;
    // The text as a LINEAGE_* name; an unknown name gives LINEAGE_NONE.
    bool direct_lineage(const char* name, int& out) const;

    // Required values: a missing child, or one without text, prints "Could
    // not find int value with name NAME" (bool: "... bool value ...") and
    // ends the program with exit code 25. A bool is true only for the text
    // "true" in any letter case.
    int required_int(const char* name) const;
    bool required_bool(const char* name) const;
    // Optional values: the fallback when the child is missing or has no
    // text.
    int optional_int(const char* name, int fallback) const;
    bool optional_bool(const char* name, bool fallback) const;
    // A required text: a missing child prints "Could not find string NAME"
    // and ends the program with exit code 25; a child without text gives the
    // empty text.
    std::string required_string(const char* name) const;
    // A required text whose capital letters V, F, M and P are counted into
    // valor, fear, madness and passion; every other character is skipped.
    void aspect_letters(const char* name, int& valor, int& fear, int& madness, int& passion) const;

    // The texts of the item_name children of the named container child,
    // each turned into a value by the lookup (whose fallback stays in the
    // list for an unknown name). An item without text is reported ("Could
    // not find string under CONTAINER") and left out; a missing container
    // gives an empty list.
    std::vector<int> name_list(const char* container, const char* item_name,
                               std::int32_t (*lookup)(const std::string&)) const;
    // The calculation of the named child (create_calculation), or null after
    // "Could not create calculation for tag NAME" when the child is missing
    // or gives none.
    calculation* calculation_child(const char* name) const;

    // The element read; the condition reader reads the condition lists
    // nested in it.
    const TiXmlElement* xml() const { return element_; }

private:
    const TiXmlElement* element_;
};
