#include "conditions/zone_is_closer_to_match_cell.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"

zone_is_closer_to_match_cell::zone_is_closer_to_match_cell(const condition_list& zone_conditions_,
                                                           bool for_reference_piece_)
    : condition("Zone is closer to match cell"),
      zone_conditions(zone_conditions_),
      for_reference_piece(for_reference_piece_) {
    type_id = CONDITION_TYPE_ZONE_IS_CLOSER_TO_MATCH_CELL;
}

// The filter's conditions belong to the program; only the list goes.
zone_is_closer_to_match_cell::~zone_is_closer_to_match_cell() {}

bool zone_is_closer_to_match_cell::test_zone(game_state* game, ability* source, piece* reference, piece* subject,
                                             player* pl, zone* candidate) {
    const piece* from = for_reference_piece ? reference : subject;
    if (from == nullptr || from->zone == nullptr) return false;
    // Every cell is asked in board order, so the filter sees the same
    // questions whatever the answer turns out to be.
    bool closer = false;
    for (zone* cell : game->cells) {
        if (!zone_conditions_met(zone_conditions, game, source, reference, subject, pl, cell)) continue;
        if (zone_closer_than(from->zone, candidate, cell)) closer = true;
    }
    return closer;
}
