/*
 * Piece condition comparing, by pointer, the ability's context zone with the portal of the
 * opponent of the candidate's controller.
 */
#include "conditions/piece_ability_context_zone_is_piece_opponent_portal.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "players/player.h"

piece_ability_context_zone_is_piece_opponent_portal::piece_ability_context_zone_is_piece_opponent_portal()
    : condition("Piece ability context zone is piece opponent portal") {
    type_id = CONDITION_TYPE_PIECE_ABILITY_CONTEXT_ZONE_IS_PIECE_OPPONENT_PORTAL;
}

bool piece_ability_context_zone_is_piece_opponent_portal::test_piece(game_state*, ability* source,
                                                                     piece* candidate) {
    // No ability, or no context zone, fails before the candidate is read.
    if (source == nullptr || source->context_zone == nullptr) return false;
    const player* controller = candidate->controller;
    // A candidate with no controller, or a controller with no opponent, has no portal to compare.
    if (controller == nullptr || controller->opponent == nullptr) return false;
    return controller->opponent->portal == source->context_zone;
}
