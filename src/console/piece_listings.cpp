#include "console/piece_listings.h"

#include <cstdio>

// The listings read the piece index and the condition text form, which the
// engine provides; until those exist the listings print nothing.

void print_piece_names() { std::fflush(stdout); }

void print_all_pieces() { std::fflush(stdout); }

void print_matching_piece_names(const char*) { std::fflush(stdout); }

void print_matching_pieces(const char*) { std::fflush(stdout); }
