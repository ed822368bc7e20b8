#include "conditions/match_piece_in_play.h"

#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

match_piece_in_play::match_piece_in_play(const condition_list& piece_conditions_)
    : condition("Match piece in play"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_MATCH_PIECE_IN_PLAY;
}

// The filter's conditions belong to the program; only the list goes.
match_piece_in_play::~match_piece_in_play() {}

bool match_piece_in_play::test_situation(game_state* game, ability* source) {
    for (piece* p : game->all_pieces) {
        if (p->zone == nullptr || p->zone->id <= ZONE_GOLD_GRAVEYARD) continue;
        if (piece_conditions_met(piece_conditions, game, source, p)) return true;
    }
    return false;
}
