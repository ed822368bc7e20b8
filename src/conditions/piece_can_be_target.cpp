/*
 * Piece condition that hands the candidate and the ability to the game's can-be-targeted hook
 * runner, whose answer is the result.
 */
#include "conditions/piece_can_be_target.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/hooks/permission_hook_runners.h"

piece_can_be_target::piece_can_be_target() : condition("Piece can be target") {
    type_id = CONDITION_TYPE_PIECE_CAN_BE_TARGET;
}

bool piece_can_be_target::test_piece(game_state* game, ability* source, piece* candidate) {
    // A missing ability fails before the hooks run.
    if (source == nullptr) return false;
    return run_can_be_targeted_checks(game->can_be_targeted_checks, game, candidate, source);
}
