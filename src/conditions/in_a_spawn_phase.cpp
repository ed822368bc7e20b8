/*
 * Condition checking the current phase id against the two spawn phases, and optionally also
 * requiring the acting player to be the current controller of the ability's piece.
 */
#include "conditions/in_a_spawn_phase.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "turns/phase_sequence.h"

in_a_spawn_phase::in_a_spawn_phase(bool owner_controller_only_)
    : condition("In a spawn phase"), owner_controller_only(owner_controller_only_) {
    type_id = CONDITION_TYPE_IN_A_SPAWN_PHASE;
}

bool in_a_spawn_phase::test_situation(game_state* game, ability* source) {
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    if (phase_id != PHASE_ID_SPAWN_P1 && phase_id != PHASE_ID_SPAWN_P2) return false;
    // Without the restriction any spawn phase passes, even with no ability.
    if (!owner_controller_only) return true;
    // With the restriction, a missing ability, piece or controller fails.
    if (source == nullptr || source->owner == nullptr || source->owner->controller == nullptr) return false;
    return game->get_acting_player() == source->owner->controller;
}
