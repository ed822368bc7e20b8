#pragma once

#include <cstdint>

class game_state;

// The small random generator of the Monte Carlo playouts, apart from the
// game's own: two 32-bit words, one rotation and two additions per draw.
// The playout functions seed one, and the game's generator, at the start of
// every playout, and draw every random action of the playout from it.
class playout_generator {
public:
    std::uint32_t a;
    std::uint32_t b;

    playout_generator();
    // Seeds from one draw of the game's generator over 0 to 2^31 - 1.
    void seed(game_state& game);
    void seed(std::uint32_t s);
    // Seeds this generator and the game's for playout number index of a
    // series whose base is base (one draw of the game's generator made
    // before the series): each playout starts from states of its own, which
    // depend only on the base and its index, not on the playouts before it,
    // so the playouts of a series may be played in parts, anywhere.
    void start_playout(game_state& game, std::uint32_t base, int index);
    // Steps the generator and answers the new first word.
    std::uint32_t next();
    // An index into a list of n actions: 0 without a draw when n is 1 or
    // less, else the next output modulo n.
    int pick(int n);
};
