/*
 * Fails a zone as soon as one piece in it meets the piece conditions, and passes it otherwise.
 */
#include "conditions/zone_is_not_occupied_by.h"

#include "foundation/condition_types.h"
#include "game/zone.h"

zone_is_not_occupied_by::zone_is_not_occupied_by(const condition_list& piece_conditions_)
    : condition("Zone is not occupied by"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_ZONE_IS_NOT_OCCUPIED_BY;
}

// The filter's conditions belong to the program; only the list goes.
zone_is_not_occupied_by::~zone_is_not_occupied_by() {}

bool zone_is_not_occupied_by::test_zone(game_state* game, ability* source, piece*, piece*, player*, zone* candidate) {
    // Each piece is tested with the test's game and ability; the first match ends the scan, so the
    // pieces after it are not asked.
    for (piece* p : candidate->pieces) {
        if (piece_conditions_met(piece_conditions, game, source, p)) return false;
    }
    return true;
}
