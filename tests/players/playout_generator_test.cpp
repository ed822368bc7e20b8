/*
 * Tests for playout_generator. Seeding with 0 gives a fixed sequence, and each next() adds b to a
 * rotated by 16 bits, modulo 2^32. pick(0) and pick(1) return 0 without drawing. Seeding from a
 * game takes exactly one draw from the game's generator.
 */
#include "players/playout_generator.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "foundation/dice.h"
#include "support/test_game.h"

namespace {

TEST(PlayoutGenerator, SeedZeroGivesTheKnownSequence) {
    playout_generator g;
    g.seed(0u);
    EXPECT_EQ(g.next(), 0x5A3C7E19u);
    EXPECT_EQ(g.next(), 0x3292566Eu);
    // The words wrap modulo 2^32.
    playout_generator h;
    h.seed(0u);
    h.next();
    h.next();
    const std::uint32_t a = h.a;
    const std::uint32_t b = h.b;
    EXPECT_EQ(h.next(), static_cast<std::uint32_t>(((a >> 16) | (a << 16)) + b));
}

TEST(PlayoutGenerator, APickAmongOneDrawsNothing) {
    playout_generator g;
    g.seed(12345u);
    // A copy taken before the picks shows that the two trivial picks leave the state untouched.
    playout_generator same = g;
    EXPECT_EQ(g.pick(1), 0);
    EXPECT_EQ(g.pick(0), 0);
    EXPECT_EQ(g.a, same.a);
    EXPECT_EQ(g.b, same.b);
    const std::uint32_t out = same.next();
    EXPECT_EQ(g.pick(7), static_cast<int>(out % 7u));
}

TEST(PlayoutGenerator, SeedsFromOneDrawOfTheGamesGenerator) {
    test_game t;
    t.game.rng.seed(static_cast<boost::int32_t>(99));
    // The game's generator, advanced here by one draw, predicts the seed and where the game's
    // generator should end up.
    boost::rand48 expected = t.game.rng;
    const std::uint32_t s = static_cast<std::uint32_t>(random_int(expected, 2147483647));
    playout_generator g;
    g.seed(t.game);
    EXPECT_EQ(g.a, s);
    EXPECT_EQ(g.b, s ^ 0x5A3C7E19u);
    EXPECT_TRUE(t.game.rng == expected);
}

}  // namespace
