/*
 * Helpers shared by the Insubordination abilities: one rolls a d6 for the owner's controller and
 * reports whether it came up odd, the other tells whether the current phase is that controller's
 * own spawn phase.
 */
#include "abilities/library/push_pull/insubordination_roll.h"

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "turns/phase_sequence.h"

bool insubordination_roll_is_odd(game_state* game, piece* owner) {
    const int roll = game->roll_d6(owner->controller);
    return roll == 1 || roll == 3 || roll == 5;
}

bool insubordination_in_own_spawn_phase(game_state* game, const piece* owner) {
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    // Each player is matched with its own spawn phase id, so a controller that is neither the
    // first nor the second player always answers false.
    return (owner->controller == game->first_player && phase_id == PHASE_ID_SPAWN_P1) ||
           (owner->controller == game->second_player && phase_id == PHASE_ID_SPAWN_P2);
}
