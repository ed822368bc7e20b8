/*
 * Builds the condition that the side of the ability's controller controls fewer filtered pieces
 * than its opponent, leaving the counting to count_match_pieces_by_side.
 */
#include "conditions/control_fewer_match_pieces.h"

#include "abilities/framework/ability.h"
#include "conditions/side_and_phase_checks.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

control_fewer_match_pieces::control_fewer_match_pieces(const condition_list& piece_conditions_)
    : condition("Control fewer match pieces than opponent"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_CONTROL_FEWER_MATCH_PIECES_THAN_OPPONENT;
}

// The filter's conditions belong to the program; only the list goes.
control_fewer_match_pieces::~control_fewer_match_pieces() {}

bool control_fewer_match_pieces::test_situation(game_state* game, ability* source) {
    int mine = 0;
    int theirs = 0;
    // The shared count must succeed before the counts are compared, so a failed count makes the
    // condition false whatever the counts hold; equal counts are false too.
    return count_match_pieces_by_side(piece_conditions, game, source, &mine, &theirs) && mine < theirs;
}
