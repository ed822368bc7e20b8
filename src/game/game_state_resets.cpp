// Returning the bookkeeping of a phase to empty, through the journal, when
// the game moves on.

#include "game/game_state.h"
#include "journal/state_change.h"

void game_state::clear_phase_lists() {
    // Lists that are already empty get no record: phase changes happen at
    // every level of a search.
    if (!shifted_pieces.empty()) journal_piece_list(STATE_CHANGE_OP_EMPTY, &shifted_pieces, nullptr);
    if (!marked_for_disruption.empty()) journal_piece_list(STATE_CHANGE_OP_EMPTY, &marked_for_disruption, nullptr);
    if (!marked_for_destruction[0].empty())
        journal_piece_list(STATE_CHANGE_OP_EMPTY, &marked_for_destruction[0], nullptr);
    if (!marked_for_destruction[1].empty())
        journal_piece_list(STATE_CHANGE_OP_EMPTY, &marked_for_destruction[1], nullptr);
    journal_zone_list(STATE_CHANGE_OP_EMPTY, &struck_zones, nullptr);
    journal_clear_map_ptr_int(&damage);
}

void game_state::advance_phase() {
    // Listeners of the phase's exit have seen its lists; those of the next
    // phase's entry see them empty.
    clear_phase_lists();
    journal_next_phase(phases);
}
