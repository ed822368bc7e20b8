/*
 * Checks, cell by cell, that each scoring cell of the side of the ability piece's controller holds
 * at least one piece passing the filter, stopping at the first cell that holds none.
 */
#include "conditions/controls_match_piece_in_each_scoring_cell.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

controls_match_piece_in_each_scoring_cell::controls_match_piece_in_each_scoring_cell(
    const condition_list& piece_conditions_)
    : condition("Control at least 1 match piece in each scoring cell"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_CONTROLS_MATCH_PIECE_IN_EACH_SCORING_CELL;
}

// The filter's conditions belong to the program; only the list goes.
controls_match_piece_in_each_scoring_cell::~controls_match_piece_in_each_scoring_cell() {}

bool controls_match_piece_in_each_scoring_cell::test_situation(game_state* game, ability* source) {
    player* own = source != nullptr && source->owner != nullptr ? source->owner->controller : nullptr;
    if (own == nullptr) return false;
    for (zone* cell : game->cells) {
        // Whether a cell scores is asked with the controller, so the same cells can count for one
        // side and not the other.
        if (!game->is_scoring_cell(cell, own)) continue;
        bool held = false;
        for (piece* p : cell->pieces) {
            // The piece's controller is not tested, and the first passing piece is enough for the
            // cell.
            if (piece_conditions_met(piece_conditions, game, source, p)) {
                held = true;
                break;
            }
        }
        if (!held) return false;
    }
    // Reached when every scoring cell held a match, or when no cell scored for this side.
    return true;
}
