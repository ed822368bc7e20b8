/*
 * Condition passing a piece controlled by the same player as the piece that carries the asking
 * ability; the game state is not read.
 */
#include "conditions/piece_controller_is_ability_piece_controller.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

piece_controller_is_ability_piece_controller::piece_controller_is_ability_piece_controller()
    : condition("piece controller is ability piece controller") {
    type_id = CONDITION_TYPE_PIECE_CONTROLLER_IS_ABILITY_PIECE_CONTROLLER;
}

bool piece_controller_is_ability_piece_controller::test_piece(game_state*, ability* source, piece* candidate) {
    // With no ability, or an ability on no piece, there is no controller to match, so every piece
    // fails.
    if (source == nullptr || source->owner == nullptr) return false;
    const player* controller = source->owner->controller;
    // Requiring a non-null controller keeps uncontrolled pieces from matching an uncontrolled
    // owner.
    return controller != nullptr && candidate->controller == controller;
}
