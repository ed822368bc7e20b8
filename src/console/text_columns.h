#pragma once

#include <cstddef>
#include <string>

// Texts as the screen shows them. Names and rules texts are UTF-8 (player
// names from the command line, piece names and texts from the piece files);
// the screen counts the columns they take, not their bytes: a wide
// character (Chinese, Japanese, Korean) takes two columns, a combining mark
// none. A byte that is no part of a UTF-8 character, a control character,
// and every character beyond ASCII while the terminal's character set is
// not UTF-8 show as one '?' (a tab or line break as a blank), so that they
// take one column and never move what follows.

// Whether the character type of the current locale is UTF-8, so that the
// screen draws characters beyond ASCII.
bool screen_draws_utf8();

// The columns the text takes on the screen.
int text_columns(const std::string& text);

// The bytes of the UTF-8 character that begins at the index, whatever the
// locale; 1 for a byte that begins none.
std::size_t character_length(const std::string& text, std::size_t at);

// The characters of the text, whatever the locale: a UTF-8 character counts
// one, and so does a byte that is no part of one.
int text_characters(const std::string& text);

// The longest start of the text, in whole characters, that takes at most the
// columns; a character's combining marks stay with it. Empty for columns
// below 1.
std::string cut_to_columns(const std::string& text, int columns);

// The text with every character the screen cannot show replaced (see
// above); what curses is given to draw.
std::string screen_text(const std::string& text);
