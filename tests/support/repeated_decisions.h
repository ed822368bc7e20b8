#pragma once

#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "game/game_state.h"
#include "turns/action_chooser.h"

// Stands in a side's chooser slot and asks the side's own chooser extra
// times before every real decision, each time from the generator state the
// decision starts from, and puts that state back; the last answer is the
// one taken. A decision that depends only on the position and the generator
// leaves the game as it would have been without the extra ones.
struct repeated_decisions {
    action_chooser own = nullptr;
    void* own_context = nullptr;
    int extra = 1;
    int decisions = 0;

    void install(game_state& game, int side) {
        own = game.choosers.callbacks[side];
        own_context = game.choosers.contexts[side];
        game.choosers.callbacks[side] = &repeated_decisions::choose;
        game.choosers.contexts[side] = this;
    }

    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context) {
        repeated_decisions* self = static_cast<repeated_decisions*>(context);
        ++self->decisions;
        const boost::rand48 generator = game->rng;
        for (int i = 0; i < self->extra; ++i) {
            self->own(game, actions, counterparts, self->own_context);
            game->rng = generator;
        }
        return self->own(game, actions, counterparts, self->own_context);
    }
};
