#pragma once

class game_state;

// Size of the buffer format_long writes into.
const int number_buffer_size = 256;
// Size of the buffer long_to_string writes into.
const int long_string_size = 128;

// Writes the value in decimal ("%ld") with a terminating zero into the
// buffer, which holds at least 21 characters (a long's digits and sign);
// answers the number of characters written before the zero. The texts of
// search steps are written this way: the same digits as printf's, without
// its format parsing.
int write_long_digits(char* buffer, long value);

// The value in decimal ("%ld"). With a game state the text is in one of its
// pooled 256-character buffers, valid until it releases its temporaries, so
// that the texts of a search step cost no allocation; without one it is a
// new 256-character array that the caller deletes with delete[].
char* format_long(game_state* pool_owner, long value);

// The value in decimal in a new 128-character array that the caller deletes
// with delete[].
char* long_to_string(long value);
