#pragma once

#include <vector>

#include "conditions/condition.h"

class calculation;

// What a condition made by the reader holds beyond itself: its lists of
// conditions and its calculation. No condition frees these, so a test that
// reads conditions frees the whole tree with delete_condition_tree.

// The condition lists the condition holds, in its members' order; empty for
// a condition without lists.
std::vector<const condition_list*> nested_lists_of(condition* c);
// The calculation the condition holds, or null.
calculation* calculation_of(condition* c);

// Deletes the condition, every condition in its lists, its calculation and
// the conditions of that calculation's piece filter, to any depth. Null is
// ignored.
void delete_condition_tree(condition* c);
void delete_condition_trees(const condition_list& list);
