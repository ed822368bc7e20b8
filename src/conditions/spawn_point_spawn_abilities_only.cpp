/*
 * A spawn-point restriction that pays for any ability's spawn-point cost and never for spawning a
 * piece.
 */
#include "conditions/spawn_point_spawn_abilities_only.h"

#include "foundation/condition_types.h"

spawn_point_spawn_abilities_only::spawn_point_spawn_abilities_only() {
    type_id = CONDITION_TYPE_SPAWN_POINT_ABILITIES_ONLY;
}

bool spawn_point_spawn_abilities_only::test_spawn_piece(game_state*, piece*) { return false; }

// Accepts every ability, null included, without looking at it.
bool spawn_point_spawn_abilities_only::test_spawn_ability(game_state*, ability*) { return true; }
