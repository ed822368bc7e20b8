/*
 * Condition passing a piece on the board or in a graveyard.
 */
#include "conditions/piece_in_play_or_graveyard.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

piece_in_play_or_graveyard::piece_in_play_or_graveyard() : condition("Piece in play or graveyard") {
    type_id = CONDITION_TYPE_PIECE_IN_PLAY_OR_GRAVEYARD;
}

bool piece_in_play_or_graveyard::test_piece(game_state* game, ability*, piece* candidate) {
    // Same test as piece_in_play::holds: board zone ids lie above ZONE_GOLD_GRAVEYARD.
    if (candidate->zone != nullptr && candidate->zone->id > ZONE_GOLD_GRAVEYARD) return true;
    // Off the board, the game state decides.
    return game->is_in_graveyard(candidate);
}
