/*
 * Condition true when the acting player's declared mode for the running action phase, kept in
 * game_state::action_phase_modes, is shifting.
 */
#include "conditions/in_a_shift_phase.h"

#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "turns/phase_sequence.h"

in_a_shift_phase::in_a_shift_phase() : condition("In a shift phase") { type_id = CONDITION_TYPE_IN_A_SHIFT_PHASE; }

bool in_a_shift_phase::test_situation(game_state* game, ability*) {
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    // Relies on the four action phase ids lying in one run from ACTION1_P1 to ACTION2_P2.
    if (phase_id < PHASE_ID_ACTION1_P1 || phase_id > PHASE_ID_ACTION2_P2) return false;
    // The first player declares in entries 0 and 1, the second in 2 and 3.
    int slot;
    // Example: the second player acting in ACTION2_P2 reads entry 3.
    if (game->get_acting_player() == game->first_player)
        slot = phase_id == PHASE_ID_ACTION1_P1 ? 0 : 1;
    else
        slot = phase_id == PHASE_ID_ACTION1_P2 ? 2 : 3;
    return game->action_phase_modes[slot] == 1;
}
