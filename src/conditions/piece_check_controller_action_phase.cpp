/*
 * Condition that passes a piece only during its controller's first action phase, reading the phase
 * id at the current index of the game's phase sequence.
 */
#include "conditions/piece_check_controller_action_phase.h"

#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "turns/phase_sequence.h"

piece_check_controller_action_phase::piece_check_controller_action_phase()
    : condition("Piece check controller action phase") {
    type_id = CONDITION_TYPE_PIECE_CHECK_CONTROLLER_ACTION_PHASE;
}

bool piece_check_controller_action_phase::test_piece(game_state* game, ability*, piece* candidate) {
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    // A piece without a controller belongs to neither side, so it never passes.
    if (candidate->controller == nullptr) return false;
    // Comparing with first_player picks which phase id counts; any other controller is held to the
    // P2 id.
    if (candidate->controller == game->first_player) return phase_id == PHASE_ID_ACTION1_P1;
    return phase_id == PHASE_ID_ACTION1_P2;
}
