/*
 * Condition passing a piece controlled by the opponent of the player controlling the ability's
 * piece; the game state is not read.
 */
#include "conditions/piece_controller_is_ability_piece_opponent.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "players/player.h"

piece_controller_is_ability_piece_opponent::piece_controller_is_ability_piece_opponent()
    : condition("piece controller is ability piece opponent") {
    type_id = CONDITION_TYPE_PIECE_CONTROLLER_IS_ABILITY_PIECE_OPPONENT;
}

bool piece_controller_is_ability_piece_opponent::test_piece(game_state*, ability* source, piece* candidate) {
    if (source == nullptr || source->owner == nullptr) return false;
    const player* controller = source->owner->controller;
    // Each link of the chain (ability, owner, controller, opponent) must exist, or no piece
    // passes.
    if (controller == nullptr || controller->opponent == nullptr) return false;
    // An uncontrolled candidate never passes, because the opponent it is compared with is non-null
    // here.
    return candidate->controller == controller->opponent;
}
