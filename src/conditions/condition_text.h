#pragma once

#include <cstddef>
#include <string>

#include "conditions/condition.h"

// The text form of piece conditions that the command line's piece listings
// take: items separated by ":", each a CONDITION_TYPE_* name (exactly,
// letter case included), optionally followed by ";" and a value, for
// example "CONDITION_TYPE_PIECE_IS_CREATURE:CONDITION_TYPE_PIECE_POWER_GE_THAN;3".
// Empty items are dropped; each item, its name and its value are trimmed of
// blanks (space, tab, line breaks, vertical tab, form feed). Only the first
// ";" splits an item.

// The longest expression the command line accepts.
const std::size_t max_condition_text_length = 4096;

// One new piece condition per accepted item, in the order of the items; the
// caller keeps them and what they hold. Needs the vocabulary tables. A bad
// item is reported on standard output and skipped, never stopping the
// parse: "No such condition NAME, skipping..." for a name the vocabulary
// does not hold, "No condition type ID" for a condition the text form does
// not offer, and "Not a valid power value: VALUE" (spawn cost, life,
// defense) for a number that is not a whole decimal int. An unknown aspect
// or lineage name is taken as none, silently.
condition_list parse_condition_string(const std::string& expression);
