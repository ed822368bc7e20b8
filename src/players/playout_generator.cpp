#include "players/playout_generator.h"

#include "foundation/dice.h"
#include "game/game_state.h"

namespace {

const std::uint32_t seed_mix = 0x5A3C7E19u;
const int largest_seed = 2147483647;

}  // namespace

playout_generator::playout_generator() : a(0), b(seed_mix) {}

void playout_generator::seed(game_state& game) {
    seed(static_cast<std::uint32_t>(random_int(game.rng, largest_seed)));
}

void playout_generator::seed(std::uint32_t s) {
    a = s;
    b = s ^ seed_mix;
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
