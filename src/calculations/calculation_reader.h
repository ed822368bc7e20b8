#pragma once

#include <string>
#include <vector>

class TiXmlElement;
class calculation;

// The calculation elements of piece files. A calculation element is read
// from its child elements only: `id` names the CALCULATION_TYPE_* (exactly,
// letter case included), and each type reads its own further children
// (val, additional, multiplier, num, multiple, piece_conditions); children
// a type does not read are ignored. Integers are decimal text: leading
// blanks and a sign are allowed, reading stops at the first other
// character, text without digits gives 0, and values beyond the int range
// are clamped.
//
// A bad element never ends the program: it yields null (and, through
// create_calculation, a message).

// One new calculation built from the element, or null when its id is
// missing, has no text or names no calculation type, or a child the type
// requires is missing or has no text (val for the fixed amount and the
// piece attribute, num and multiple for the count per group, multiplier for
// the context zone's conquest value and the aspect count). Prints nothing
// itself; the conditions of a piece_conditions child report their own
// failures.
calculation* parse_calculation(const TiXmlElement* element);

// The calculation of the holder's first child element named child_name, as
// parse_calculation builds it. When the child is missing or gives no
// calculation, prints "Could not create calculation for tag <child_name>"
// and returns null. The caller keeps the result.
calculation* create_calculation(const TiXmlElement* holder, const std::string& child_name);

// The CALCULATION_TYPE_* names this reader builds a calculation for, in id
// order.
std::vector<std::string> calculation_type_names_read();
