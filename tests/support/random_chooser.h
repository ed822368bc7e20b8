#pragma once

#include <cstdint>
#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "turns/action_chooser.h"

class action;
class game_state;
class player;

// A side that picks uniformly among the actions it is offered, from a
// generator of its own, so that a seeded game plays the same way every
// time without touching the game's generator. Install it for a side and the
// game loop asks it like any other chooser.
class random_chooser {
public:
    explicit random_chooser(std::uint32_t seed);

    // Puts this chooser in the game's chooser slot for the side.
    void install(game_state* game, const player* side);

    // The chooser callback: the context is the random_chooser.
    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context);

    // How many times it has been asked, and the actions it was offered the
    // last time.
    int asked;
    std::vector<action*> last_offer;
    // When set, it never picks an undo action (unless nothing else is
    // offered).
    bool avoid_undo;

private:
    boost::random::rand48 rng_;
};
