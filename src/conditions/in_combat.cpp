/*
 * Condition true while game_state::current_battle is set; the ability is ignored.
 */
#include "conditions/in_combat.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

in_combat::in_combat() : condition("In combat") { type_id = CONDITION_TYPE_IN_COMBAT; }

bool in_combat::test_situation(game_state* game, ability*) { return game->current_battle != nullptr; }
