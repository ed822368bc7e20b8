/*
 * Condition passing a piece whose controller is the game's action_first_player, the side holding
 * the initiative.
 */
#include "conditions/piece_controller_has_initiative.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

piece_controller_has_initiative::piece_controller_has_initiative() : condition("Piece controller has initiative") {
    type_id = CONDITION_TYPE_PIECE_CONTROLLER_HAS_INITIATIVE;
}

bool piece_controller_has_initiative::test_piece(game_state* game, ability*, piece* candidate) {
    // Without the null check, an uncontrolled piece would pass whenever action_first_player is
    // null.
    return candidate->controller != nullptr && candidate->controller == game->action_first_player;
}
