#pragma once

#include "conditions/condition.h"

// The command line's piece listings. Each prints on standard output only;
// the option parser stops after running one.

// -p: the names of all known pieces, one per line.
void print_piece_names();

// -P: every known piece in full, each followed by an empty line.
void print_all_pieces();

// The conditions the last -x or -X listing tested; null before one ran.
extern condition_list* listing_conditions;

// -x: the names of the pieces that match every condition of the text.
void print_matching_piece_names(const char* condition_text);

// -X: the pieces that match every condition of the text, in full.
void print_matching_pieces(const char* condition_text);
