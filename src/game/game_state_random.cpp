#include <cstdint>
#include <ctime>

#include "game/game_state.h"

void game_state::seed_random(int seed)
{
    if (seed == -1)
        seed = static_cast<int>(std::time(nullptr));
    this->seed = seed;
    // The state becomes (seed as an unsigned 32-bit number) * 2^16 + 0x330E.
    rng.seed(static_cast<std::uint32_t>(seed));
    for (game_state* copy : worker_copies)
        copy->rng = rng;
}

int game_state::get_seed() const
{
    return seed;
}
