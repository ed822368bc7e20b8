/*
 * Counts the pieces in game->all_pieces that the stored piece filter accepts for the asking
 * ability, asking the filter once per piece.
 */
#include "calculations/num_match_pieces.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

num_match_pieces::num_match_pieces(const condition_list& piece_conditions_)
    : calculation("Num match pieces"), piece_conditions(piece_conditions_) {
    type_id = CALCULATION_TYPE_NUM_MATCH_PIECES;
}

int num_match_pieces::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    int count = 0;
    for (piece* p : game->all_pieces) {
        // Pieces off the board are counted too, unless the filter itself refuses them.
        if (piece_conditions_met(piece_conditions, game, source, p)) ++count;
    }
    return count;
}
