#pragma once

#include <string>

class game_state;

// Number texts of effect descriptions and messages, appended to a text that
// the caller keeps, so that a reused effect rebuilds its description in the
// storage it already has.

// Appends the value in decimal. With a game state the digits come from one
// of its pooled buffers (format_long), so that a search step allocates
// nothing for them; without one they are formatted on the stack.
void append_number(std::string& text, game_state* game, long value);

// The same with an explicit sign: "+" before a value of 1 or more, "-"
// before a negative one, no sign for 0.
void append_signed_number(std::string& text, game_state* game, long value);

// Appends the value in decimal through long_to_string, whose new buffer is
// freed again at once. For the constructors, which run when the pieces are
// loaded.
void append_loaded_number(std::string& text, long value);
