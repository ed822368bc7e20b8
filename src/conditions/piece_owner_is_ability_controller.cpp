/*
 * Passes a piece whose owner is the ability's player.
 */
#include "conditions/piece_owner_is_ability_controller.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_owner_is_ability_controller::piece_owner_is_ability_controller()
    : condition("Piece owner is ability controller") {
    type_id = CONDITION_TYPE_PIECE_OWNER_IS_ABILITY_CONTROLLER;
}

// A missing ability or player fails every piece. The piece's owner, not its controller, is
// compared.
bool piece_owner_is_ability_controller::test_piece(game_state*, ability* source, piece* candidate) {
    if (source == nullptr || source->player == nullptr) return false;
    return candidate->owner == source->player;
}
