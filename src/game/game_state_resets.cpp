// Returning the bookkeeping of a phase to empty, through the journal, when
// the game moves on, and the per-turn values to neutral when a turn starts.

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

void game_state::reset_turn_state() {
    // One record per value whatever it holds, so that a turn start always
    // journals the same shape; only the spawn-zone lists skip an empty list.
    journal_set_player(&first_player, nullptr);
    journal_set_player(&second_player, nullptr);
    journal_set_player(&action_first_player, nullptr);
    journal_set_player(&action_second_player, nullptr);
    journal_set_int(&initiative_rolls[0], -1);
    journal_set_int(&initiative_rolls[1], -1);
    journal_zone_list(STATE_CHANGE_OP_EMPTY, &spawn_zones[0], nullptr);
    journal_zone_list(STATE_CHANGE_OP_EMPTY, &spawn_zones[1], nullptr);
    for (int i = 0; i < 4; ++i) journal_set_int(&action_phase_modes[i], 0);
    journal_set_int(&bonus_conquest[0], 0);
    journal_set_int(&bonus_conquest[1], 0);
}
