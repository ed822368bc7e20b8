/*
 * Condition comparing the phase id at the phase sequence's current index with PHASE_ID_CONQUEST;
 * the asking ability plays no part.
 */
#include "conditions/in_conquest_phase.h"

#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "turns/phase_sequence.h"

in_conquest_phase::in_conquest_phase() : condition("In the conquest phase") {
    type_id = CONDITION_TYPE_IN_CONQUEST_PHASE;
}

bool in_conquest_phase::test_situation(game_state* game, ability*) {
    return game->phases->phase_id_at(game->phases->current_index()) == PHASE_ID_CONQUEST;
}
