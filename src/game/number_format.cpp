#include "game/number_format.h"

#include <cstdio>

#include "game/game_state.h"

char* format_long(game_state* pool_owner, long value)
{
    char* buffer = pool_owner != nullptr ? pool_owner->get_temp_buffer() : new char[number_buffer_size];
    std::snprintf(buffer, number_buffer_size, "%ld", value);
    return buffer;
}

char* long_to_string(long value)
{
    char* buffer = new char[long_string_size];
    std::snprintf(buffer, long_string_size, "%ld", value);
    return buffer;
}
