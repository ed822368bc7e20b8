#pragma once

#include <string>
#include <vector>

#include "conditions/condition.h"

class TiXmlElement;

// The condition elements of piece files. A condition element keeps all its
// data in child elements: `id` names the CONDITION_TYPE_* (exactly, letter
// case included) and each type reads its own further children; children a
// type does not read are ignored. None of these changes the document.
//
// The conditions made belong to whoever stores them and live as long as the
// program; no condition deletes the conditions of its lists.

// The deepest nesting of condition lists read: a condition element standing
// deeper than this is not read and counts as one that gives no condition, so
// that no file can exhaust the stack.
const int max_condition_nesting = 32;

// A new condition made from the element, or null when none can be made:
// without an `id` or with an empty one (silently), for a type name the
// vocabulary does not hold or a type no class is made for here (the log line
// "No condition handler for cond_type ID: VALUE", VALUE -1 for an unknown
// name), or when the type's direct value is missing (silently). A required
// child that is missing ends the program with exit code 25.
condition* parse_condition(const TiXmlElement* element);

// The conditions of the `condition` children of the element's first child
// named tag, in document order; empty when there is no such child. Each
// `condition` that gives no condition prints "Could not parse condition
// under TAG" and is left out.
condition_list parse_conditions(const TiXmlElement* element, const std::string& tag);

// The condition that the element's first child named tag describes itself
// (the child holds `id` and the type's children directly); null, silently,
// when there is no such child, or when it describes none.
condition* create_condition(const TiXmlElement* element, const std::string& tag);

// The CONDITION_TYPE_* names this reader makes a condition for, in the
// order of the type list.
std::vector<std::string> condition_type_names_read();
