/*
 * Condition checking the zone a piece stands in against a list of zone conditions, handing
 * zone_conditions_met the piece as both reference and subject.
 */
#include "conditions/piece_current_zone_match_conds.h"

#include "foundation/condition_types.h"
#include "game/piece.h"

piece_current_zone_match_conds::piece_current_zone_match_conds(const condition_list& zone_conditions_)
    : condition("Piece's current zone matches conditions"), zone_conditions(zone_conditions_) {
    type_id = CONDITION_TYPE_PIECE_CURRENT_ZONE_MATCH_CONDS;
}

// The zone conditions belong to the program; only the list goes.
piece_current_zone_match_conds::~piece_current_zone_match_conds() {}

bool piece_current_zone_match_conds::test_piece(game_state* game, ability* source, piece* candidate) {
    // The candidate's own controller and zone go on as given, null included; how nulls are handled
    // is left to zone_conditions_met.
    return zone_conditions_met(zone_conditions, game, source, candidate, candidate, candidate->controller,
                               candidate->zone);
}
