#pragma once

#include <memory>

#include "conditions/condition.h"

class ability;
class calculation;
class effect_add_encumbered_spawn_points;
class game_state;
class spawn_point_match_piece;

// The shared rule of the two encumbered spawn-point abilities: one effect,
// made once, that gives the ability's player a batch of spawn points that
// pay only for spawning pieces that match the piece conditions (and for
// activating their abilities, unless spawning_only), used up by a single
// payment when one_shot. Each resolution sets the batch's size to the
// calculation's value (0 included) and offers the effect.
//
// The calculation and the piece conditions are referred to, not owned; the
// spawn-point condition and the effect are owned.
class encumbered_spawn_point_gain {
public:
    ::calculation* spawn_point_calculation;
    std::unique_ptr<spawn_point_match_piece> match;
    std::unique_ptr<effect_add_encumbered_spawn_points> spawn_points_effect;

    encumbered_spawn_point_gain(ability* self, ::calculation* spawn_point_calculation,
                            const condition_list& piece_conditions, bool one_shot, bool spawning_only);
    ~encumbered_spawn_point_gain();

    // Re-arms and offers the effect; one step, always false.
    bool resolve(game_state* game, ability* self);
};
