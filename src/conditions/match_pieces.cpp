/*
 * Condition counting how many of game_state::all_pieces pass every filter condition and comparing
 * that count with num_to_match.
 */
#include "conditions/match_pieces.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"

match_pieces::match_pieces(int num_to_match_, bool exact_num_match_, const condition_list& piece_conditions_)
    : condition("Match pieces"),
      num_to_match(num_to_match_),
      exact_num_match(exact_num_match_),
      piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_MATCH_PIECES;
}

// The filter's conditions belong to the program; only the list goes.
match_pieces::~match_pieces() {}

bool match_pieces::test_situation(game_state* game, ability* source) {
    int n = 0;
    for (piece* p : game->all_pieces) {
        if (piece_conditions_met(piece_conditions, game, source, p)) ++n;
    }
    // With num_to_match 2 and three matches, the at-least form passes and the exact form fails; a
    // target of 0 with at-least always passes.
    return exact_num_match ? n == num_to_match : n >= num_to_match;
}
