/*
 * Condition passing a piece whose controller is the game's action_second_player.
 */
#include "conditions/piece_controller_does_not_have_initiative.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

piece_controller_does_not_have_initiative::piece_controller_does_not_have_initiative()
    : condition("Piece controller does not have initiative") {
    type_id = CONDITION_TYPE_PIECE_CONTROLLER_DOES_NOT_HAVE_INITIATIVE;
}

bool piece_controller_does_not_have_initiative::test_piece(game_state* game, ability*, piece* candidate) {
    // The null check comes first, so an uncontrolled piece fails even if action_second_player is
    // itself null.
    return candidate->controller != nullptr && candidate->controller == game->action_second_player;
}
