#pragma once

#include <vector>

#include "effects/effect.h"

class ability;
class spawn_point_condition;

// Gives the side of the source ability's player a batch of encumbered spawn
// points: points that pay only for what every one of the restriction
// conditions accepts. A one-shot batch is spent whole by any payment that
// draws on it. The ability that uses it makes it once and sets amount
// before each use.
class effect_add_encumbered_spawn_points : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ADD_ENCUMBERED_SPAWN_POINTS;

    // The restriction of the batches made; the conditions stay the
    // creator's, and every batch shares them.
    std::vector<spawn_point_condition*> spawn_point_conditions;
    bool one_shot;
    int amount;

    // "Gain additional <amount> encumbered spawn point(s)".
    effect_add_encumbered_spawn_points(::player* controller, ability* source_,
                                       const std::vector<spawn_point_condition*>& spawn_point_conditions_,
                                       bool one_shot_, int amount_);

    // Rebuilds the description for the current amount; with a game, the
    // number is written through the game's per-depth text buffers, so that
    // a warm search re-arming the effect allocates nothing.
    void update_description(game_state* game = nullptr);

    // Appends a batch of amount points with the restriction to the pool of
    // the side the source ability acts for now (journaled); outside a
    // search the pool announces it on event 603. Nothing when the source
    // acts for nobody. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
