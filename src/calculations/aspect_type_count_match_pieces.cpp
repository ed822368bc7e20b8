/*
 * Counts the distinct aspects among the pieces the filter accepts. It walks every piece of the
 * game and marks each aspect the first time any accepted piece shows it, then scales the count of
 * marked aspects by the multiplier.
 */
#include "calculations/aspect_type_count_match_pieces.h"

#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"

aspect_type_count_match_pieces::aspect_type_count_match_pieces(int multiplier_,
                                                               const condition_list& piece_conditions_)
    : calculation("aspect type count match pieces"), multiplier(multiplier_), piece_conditions(piece_conditions_) {
    type_id = CALCULATION_TYPE_ASPECT_TYPE_COUNT_MATCH_PIECES;
}

int aspect_type_count_match_pieces::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    // The table is indexed by aspect value, and the loop below reads only the slots ASPECT_VALOR
    // through ASPECT_PASSION.
    bool shown[ASPECT_PASSION + 1] = {false, false, false, false, false};
    int marked = 0;
    for (piece* p : game->all_pieces) {
        // Once all four aspects are marked no piece can add another, so the walk stops early.
        if (marked == 4) break;
        if (!piece_conditions_met(piece_conditions, game, source, p)) continue;
        // Asked aspect by aspect through the game's lent lists, so that the
        // count allocates nothing.
        for (int aspect = ASPECT_VALOR; aspect <= ASPECT_PASSION; ++aspect) {
            if (!shown[aspect] && game->piece_has_aspect(p, aspect)) {
                shown[aspect] = true;
                ++marked;
            }
        }
    }
    // Example: a valor piece and a piece with fear and valor, with multiplier 3, mark two aspects
    // and give 6.
    return clamp_to_int(static_cast<long long>(marked) * multiplier);
}
