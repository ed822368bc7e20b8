/*
 * Condition comparing the initiative values of a piece's controller and of that controller's
 * opponent, each run through the game's initiative value modifier hooks at test time.
 */
#include "conditions/piece_controller_has_lower_initiative_value.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

piece_controller_has_lower_initiative_value::piece_controller_has_lower_initiative_value()
    : condition("Piece controller has lower initiative value") {
    type_id = CONDITION_TYPE_PIECE_CONTROLLER_HAS_LOWER_INITIATIVE_VALUE;
}

bool piece_controller_has_lower_initiative_value::test_piece(game_state* game, ability*, piece* candidate) {
    player* own = candidate->controller;
    // A comparison needs both players, so an uncontrolled piece or a controller with no opponent
    // fails.
    if (own == nullptr || own->opponent == nullptr) return false;
    // Strict less-than: values 3 and 3 give false, 2 and 3 give true.
    return run_initiative_value_modifiers(game->initiative_value_modifiers, game, own) <
           run_initiative_value_modifiers(game->initiative_value_modifiers, game, own->opponent);
}
