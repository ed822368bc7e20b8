/*
 * Condition passing a piece that stands in the portal zone of its controller's opponent; neither
 * the game nor the ability is read.
 */
#include "conditions/piece_in_opponents_portal.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "players/player.h"

piece_in_opponents_portal::piece_in_opponents_portal() : condition("Piece in opponents portal") {
    type_id = CONDITION_TYPE_PIECE_IN_OPPONENTS_PORTAL;
}

bool piece_in_opponents_portal::test_piece(game_state*, ability*, piece* candidate) {
    const player* controller = candidate->controller;
    // An uncontrolled piece, or a controller with no opponent, has no opponent's portal to stand
    // in.
    if (controller == nullptr || controller->opponent == nullptr) return false;
    const zone* portal = controller->opponent->portal;
    return portal != nullptr && portal == candidate->zone;
}
