/*
 * Checks format_long and long_to_string, which write a long as decimal text. With no game each
 * call returns a new[] buffer that the caller deletes. With a game the buffer comes from the
 * game's temporary pool and is listed in temp_buffers_in_use until release_temporaries frees it
 * for reuse.
 */
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/number_format.h"

namespace {

TEST(NumberFormat, WritesDecimalIntoNewBuffers)
{
    for (long value : {0L, 7L, -12L, static_cast<long>(INT_MIN), static_cast<long>(INT_MAX), LONG_MIN}) {
        char* text = format_long(nullptr, value);
        EXPECT_EQ(std::string(text), std::to_string(value));
        delete[] text;
        text = long_to_string(value);
        EXPECT_EQ(std::string(text), std::to_string(value));
        delete[] text;
    }
    // INT_MIN takes ten digits and a minus sign, 11 characters in all.
    char* text = format_long(nullptr, INT_MIN);
    EXPECT_EQ(std::strlen(text), 11u);
    delete[] text;
}

TEST(NumberFormat, PooledBuffersComeBackAtTheRelease)
{
    game_state game(true);
    game.search_depth = 0;
    char* first = format_long(&game, 42);
    char* second = format_long(&game, -3);
    EXPECT_STREQ(first, "42");
    EXPECT_STREQ(second, "-3");
    EXPECT_NE(first, second);
    EXPECT_EQ(game.temp_buffers_in_use.size(), 2u);
    // Releasing empties the in-use list but keeps the buffers, so the next call can be given one
    // of the two again.
    game.release_temporaries();
    EXPECT_TRUE(game.temp_buffers_in_use.empty());
    // A warm pool hands the same buffers out again.
    char* again = format_long(&game, 5);
    EXPECT_TRUE(again == first || again == second);
    EXPECT_STREQ(again, "5");
    game.release_temporaries();
}

} // namespace
