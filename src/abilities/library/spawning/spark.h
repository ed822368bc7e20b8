#pragma once

#include <vector>

#include "abilities/framework/activated_ability.h"

class effect_add_encumbered_spawn_points;
class spawn_point_condition;

// Spark X: its player gains X spawn points that pay only for spawn
// abilities, never for spawning a piece. Each resolution reports itself and
// then adds one more batch of X such points to the player's pool, where
// they stay until the pool is cleared.
class spark : public activated_ability {
public:
    static const int class_type_id = 11815;

    // The restriction of the points; owned.
    spawn_point_condition* abilities_only;
    // The gain, made once and handed out by every resolution; owned.
    effect_add_encumbered_spawn_points* gain;

    spark(piece* owner, int amount, int activation_type, int activation_cost);
    ~spark() override;

    // Its controller has a piece on a cell with a spawn ability.
    bool has_valid_target(game_state* game) override;
    bool resolve(game_state* game) override;

private:
    // Scratch list of has_valid_target.
    std::vector<activated_ability*> spawn_abilities;
};
