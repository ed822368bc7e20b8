/*
 * Counts the pieces of the game's two lists of pieces destroyed this turn that pass the filter,
 * and compares the tally of the controller's side with the other side's.
 */
#include "conditions/destroyed_more_match_pieces_this_turn.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

destroyed_more_match_pieces_this_turn::destroyed_more_match_pieces_this_turn(const condition_list& piece_conditions_)
    : condition("Destroyed more match pieces this turn"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_DESTROYED_MORE_MATCH_PIECES_THIS_TURN;
}

// The filter's conditions belong to the program; only the list goes.
destroyed_more_match_pieces_this_turn::~destroyed_more_match_pieces_this_turn() {}

bool destroyed_more_match_pieces_this_turn::test_situation(game_state* game, ability* source) {
    player* own = source != nullptr && source->owner != nullptr ? source->owner->controller : nullptr;
    if (own == nullptr) return false;
    // One tally per list, index 0 and 1; a piece listed twice counts twice.
    int destroyed[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        for (piece* p : game->destroyed_this_turn[side]) {
            if (piece_conditions_met(piece_conditions, game, source, p)) ++destroyed[side];
        }
    }
    // A silver controller wins when list 0's tally is larger, any other when list 1's is: tallies
    // 2 and 1 are true for silver and false otherwise, and equal tallies are always false.
    return own->is_silver ? destroyed[0] > destroyed[1] : destroyed[1] > destroyed[0];
}
