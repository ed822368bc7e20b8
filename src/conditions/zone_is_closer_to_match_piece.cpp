#include "conditions/zone_is_closer_to_match_piece.h"

#include "foundation/condition_types.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"

zone_is_closer_to_match_piece::zone_is_closer_to_match_piece(const condition_list& piece_conditions_)
    : condition("Zone is closer to a matched piece"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_ZONE_IS_CLOSER_TO_MATCH_PIECE;
}

// The filter's conditions belong to the program; only the list goes.
zone_is_closer_to_match_piece::~zone_is_closer_to_match_piece() {}

bool zone_is_closer_to_match_piece::test_zone(game_state* game, ability* source, piece*, piece* subject, player*,
                                              zone* candidate) {
    if (subject == nullptr || subject->zone == nullptr) return false;
    // Every piece is asked in load order, so the filter sees the same
    // questions whatever the answer turns out to be.
    bool closer = false;
    for (piece* p : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, source, p)) continue;
        if (p->zone != nullptr && zone_closer_than(subject->zone, candidate, p->zone)) closer = true;
    }
    return closer;
}
