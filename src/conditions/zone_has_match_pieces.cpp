/*
 * Counts the pieces in the candidate zone that pass every piece condition. It then compares that
 * count with num_to_match, either exactly or as a minimum.
 */
#include "conditions/zone_has_match_pieces.h"

#include "foundation/condition_types.h"
#include "game/zone.h"

zone_has_match_pieces::zone_has_match_pieces(int num_to_match_, bool exact_num_match_,
                                             const condition_list& piece_conditions_)
    : condition("Zone has match pieces"),
      num_to_match(num_to_match_),
      exact_num_match(exact_num_match_),
      piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_ZONE_HAS_MATCH_PIECES;
}

// The filter's conditions belong to the program; only the list goes.
zone_has_match_pieces::~zone_has_match_pieces() {}

bool zone_has_match_pieces::test_zone(game_state* game, ability* source, piece*, piece*, player*, zone* candidate) {
    int n = 0;
    for (piece* p : candidate->pieces) {
        if (piece_conditions_met(piece_conditions, game, source, p)) ++n;
    }
    // For example, num_to_match 2 with three matching pieces passes when counting at least, but
    // fails when counting exactly.
    return exact_num_match ? n == num_to_match : n >= num_to_match;
}
