/*
 * Base of the spawn-point restrictions; both tests refuse, so a batch restricted by this base
 * alone pays for nothing.
 */
#include "conditions/spawn_point_condition.h"

#include "foundation/condition_types.h"

spawn_point_condition::spawn_point_condition() : condition("Spawn point condition") {
    type_id = CONDITION_TYPE_SPAWN_POINT;
}

spawn_point_condition::~spawn_point_condition() {}

bool spawn_point_condition::test_spawn_piece(game_state*, piece*) { return false; }

bool spawn_point_condition::test_spawn_ability(game_state*, ability*) { return false; }
