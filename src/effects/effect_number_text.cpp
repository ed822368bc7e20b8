/*
 * Appends decimal numbers to a caller's string, using the game's formatter when there is a game, a
 * stack buffer otherwise, or a heap string that is freed at once.
 */
#include "effects/effect_number_text.h"

#include <cstddef>

#include "game/number_format.h"

void append_number(std::string& text, game_state* game, long value) {
    if (game != nullptr) {
        text.append(format_long(game, value));
        return;
    }
    char digits[32];
    text.append(digits, static_cast<std::size_t>(write_long_digits(digits, value)));
}

void append_signed_number(std::string& text, game_state* game, long value) {
    // The minus sign comes with the digits.
    if (value > 0) text.push_back('+');
    append_number(text, game, value);
}

void append_loaded_number(std::string& text, long value) {
    char* digits = long_to_string(value);
    text.append(digits);
    delete[] digits;
}
