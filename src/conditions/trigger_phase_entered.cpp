/*
 * Trigger filter that passes while the current phase is one of the listed ids and, with
 * only_if_active_player, the acting player controls the ability's piece.
 */
#include "conditions/trigger_phase_entered.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "turns/phase_sequence.h"

trigger_phase_entered::trigger_phase_entered(const std::vector<int>& phase_ids_, bool only_if_active_player_)
    : condition("phase entered"), phase_ids(phase_ids_), only_if_active_player(only_if_active_player_) {
    type_id = CONDITION_TYPE_TRIGGER_PHASE_ENTERED;
}

trigger_phase_entered::~trigger_phase_entered() {}

bool trigger_phase_entered::test_trigger(game_state* game, ability* source, void*, bool*) {
    // The phase is read from the game, not from the event's data.
    const int current = game->phases->phase_id_at(game->phases->current_index());
    // An id equal to the current phase decides at once unless the player check fails; then the
    // loop goes on over the remaining ids.
    for (int id : phase_ids) {
        if (id != current) continue;
        // Without the player check, any listed id equal to the current phase passes.
        if (!only_if_active_player) return true;
        // With the player check, a missing ability or piece never passes, even on a listed phase.
        if (source != nullptr && source->owner != nullptr && game->get_acting_player() == source->owner->controller)
            return true;
    }
    return false;
}
