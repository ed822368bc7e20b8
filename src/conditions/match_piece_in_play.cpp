#include "conditions/match_piece_in_play.h"

#include "abilities/framework/ability.h"
#include "conditions/piece_in_play.h"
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

namespace {

// Whether some piece of the zone's list stands on the board and passes the
// filter.
bool zone_holds_match(const condition_list& conditions, game_state* game, ability* source, const zone* z) {
    for (piece* p : z->pieces) {
        if (piece_in_play::holds(p) && piece_conditions_met(conditions, game, source, p)) return true;
    }
    return false;
}

}  // namespace

bool match_piece_in_play::test_situation(game_state* game, ability* source) {
    // A listening ability-use tally hears the rule hooks the filter asks, so
    // outside searches the game's pieces are asked in their own order.
    if (game->ability_uses != nullptr && !game->anyone_searching()) {
        for (piece* p : game->all_pieces) {
            if (!piece_in_play::holds(p)) continue;
            if (piece_conditions_met(piece_conditions, game, source, p)) return true;
        }
        return false;
    }
    // Otherwise only the answer counts: the filter's tests change nothing,
    // and every piece on the board is listed in the cell it stands in, so the
    // cells' lists are walked instead. A filter holding the local-or-adjacent
    // test accepts only pieces in the ability piece's zone or a zone next to
    // it, so only those zones are walked.
    const zone* near = nullptr;
    if (source != nullptr && source->owner != nullptr) {
        for (const condition* c : piece_conditions) {
            if (c->type_id == CONDITION_TYPE_PIECE_IS_LOCAL_OR_ADJACENT) {
                near = source->owner->zone;
                if (near == nullptr) return false;
                break;
            }
        }
    }
    if (near != nullptr) {
        if (zone_holds_match(piece_conditions, game, source, near)) return true;
        for (const zone* z : near->adjacent) {
            if (zone_holds_match(piece_conditions, game, source, z)) return true;
        }
        return false;
    }
    for (const zone* z : game->cells) {
        if (zone_holds_match(piece_conditions, game, source, z)) return true;
    }
    return false;
}
