#include "players/playout_generator.h"

#include "foundation/dice.h"
#include "game/game_state.h"

namespace {

const std::uint32_t seed_mix = 0x5A3C7E19u;
const int largest_seed = 2147483647;
// Spreads the playout indices over the seeds (the golden ratio's odd
// multiplier keeps distinct indices apart), and parts the game's seed from
// the playout generator's.
const std::uint32_t index_step = 0x9E3779B9u;
const std::uint32_t game_seed_mix = 0x68E31DA4u;

// A bijective scramble of 32 bits, so that neighbouring indices give
// unrelated seeds.
std::uint32_t scramble(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

}  // namespace

playout_generator::playout_generator() : a(0), b(seed_mix) {}

void playout_generator::seed(game_state& game) {
    seed(static_cast<std::uint32_t>(random_int(game.rng, largest_seed)));
}

void playout_generator::seed(std::uint32_t s) {
    a = s;
    b = s ^ seed_mix;
}

void playout_generator::start_playout(game_state& game, std::uint32_t base, int index) {
    const std::uint32_t s = scramble(base + static_cast<std::uint32_t>(index) * index_step);
    seed(s);
    game.rng.seed(scramble(s ^ game_seed_mix));
}

std::uint32_t playout_generator::next() {
    a = ((a >> 16) | (a << 16)) + b;
    b = b + a;
    return a;
}

int playout_generator::pick(int n) {
    if (n <= 1) return 0;
    return static_cast<int>(next() % static_cast<std::uint32_t>(n));
}
