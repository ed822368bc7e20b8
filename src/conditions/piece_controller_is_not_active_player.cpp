/*
 * Condition passing a piece whose controller is not the game's acting player.
 */
#include "conditions/piece_controller_is_not_active_player.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

piece_controller_is_not_active_player::piece_controller_is_not_active_player()
    : condition("Piece controller is not active player") {
    type_id = CONDITION_TYPE_PIECE_CONTROLLER_IS_NOT_ACTIVE_PLAYER;
}

bool piece_controller_is_not_active_player::test_piece(game_state* game, ability*, piece* candidate) {
    // An uncontrolled piece passes, since the inner test is false before the acting player is even
    // asked.
    return !(candidate->controller != nullptr && game->get_acting_player() == candidate->controller);
}
