#pragma once

#include <cstdint>

class game_state;

// The small random generator of the Monte Carlo playouts, apart from the
// game's own: two 32-bit words, one rotation and two additions per draw.
// Each call of a playout function seeds one from the game's generator and
// draws every random action of its playouts from it.
class playout_generator {
public:
    std::uint32_t a;
    std::uint32_t b;

    playout_generator();
    // Seeds from one draw of the game's generator over 0 to 2^31 - 1.
    void seed(game_state& game);
    void seed(std::uint32_t s);
    // Steps the generator and answers the new first word.
    std::uint32_t next();
    // An index into a list of n actions: 0 without a draw when n is 1 or
    // less, else the next output modulo n.
    int pick(int n);
};
