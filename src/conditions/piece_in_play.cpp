/*
 * Condition passing a piece on the board, delegating to the static holds test.
 */
#include "conditions/piece_in_play.h"

#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

piece_in_play::piece_in_play() : condition("Piece in play") {
    type_id = CONDITION_TYPE_PIECE_IN_PLAY;
}

// Game and ability are unused, so both may be null.
bool piece_in_play::test_piece(game_state*, ability*, piece* candidate) { return holds(candidate); }
