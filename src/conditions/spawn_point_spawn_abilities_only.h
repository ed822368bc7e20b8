#pragma once

#include "conditions/spawn_point_condition.h"

// Spawn points that pay for the spawn-point costs of abilities only, never
// for spawning a piece.
class spawn_point_spawn_abilities_only : public spawn_point_condition {
public:
    spawn_point_spawn_abilities_only();

    bool test_spawn_piece(game_state* game, piece* p) override;
    bool test_spawn_ability(game_state* game, ability* a) override;
};
