/*
 * Counts matching pieces the same way num_match_pieces does, then gives num for each whole group
 * of multiple pieces.
 */
#include "calculations/num_per_multiple_match_pieces.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

num_per_multiple_match_pieces::num_per_multiple_match_pieces(const condition_list& piece_conditions_, int num_,
                                                             int multiple_)
    : calculation("num per multiple match pieces"), piece_conditions(piece_conditions_), num(num_),
      multiple(multiple_) {
    type_id = CALCULATION_TYPE_NUM_PER_MULTIPLE_MATCH_PIECES;
}

int num_per_multiple_match_pieces::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    // This check comes before the loop, because the division below would otherwise divide by zero.
    if (multiple == 0) return 0;
    long long count = 0;
    for (piece* p : game->all_pieces) {
        if (piece_conditions_met(piece_conditions, game, source, p)) ++count;
    }
    // The division comes before the product: 5 pieces with multiple 2 and num 3 give 5/2 = 2, and
    // 2 × 3 = 6.
    return clamp_to_int(count / multiple * num);
}
