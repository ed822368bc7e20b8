/*
 * Writes longs as decimal text with std::to_chars, into a pooled game-state buffer or a new array.
 */
#include "game/number_format.h"

#include <charconv>

#include "game/game_state.h"

int write_long_digits(char* buffer, long value)
{
    // Twenty characters hold every long with its sign; the zero comes after.
    const std::to_chars_result written = std::to_chars(buffer, buffer + 20, value);
    *written.ptr = '\0';
    // For example, -42 writes '-', '4' and '2', puts the zero at offset 3 and answers 3.
    return static_cast<int>(written.ptr - buffer);
}

char* format_long(game_state* pool_owner, long value)
{
    char* buffer = pool_owner != nullptr ? pool_owner->get_temp_buffer() : new char[number_buffer_size];
    write_long_digits(buffer, value);
    return buffer;
}

char* long_to_string(long value)
{
    char* buffer = new char[long_string_size];
    write_long_digits(buffer, value);
    return buffer;
}
