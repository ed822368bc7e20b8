// Returning the bookkeeping of a phase to empty, through the journal, when
// the game moves on, and the per-turn values to neutral when a turn starts.

#include "game/game_state.h"
#include "journal/state_change.h"

namespace {

// Journals the write only when it changes the value: phase and turn changes
// happen at every level of a search, and most of these values are neutral
// already. A write that would change nothing needs nothing to undo.
template <typename T>
void reset_value(game_state* game, T* target, T value, void (game_state::*journal_set)(T*, T)) {
    if (*target != value) (game->*journal_set)(target, value);
}

}  // namespace

void game_state::clear_phase_lists() {
    // Lists and maps that are already empty get no record.
    if (!shifted_pieces.empty()) journal_piece_list(STATE_CHANGE_OP_EMPTY, &shifted_pieces, nullptr);
    if (!marked_for_disruption.empty()) journal_piece_list(STATE_CHANGE_OP_EMPTY, &marked_for_disruption, nullptr);
    if (!marked_for_destruction[0].empty())
        journal_piece_list(STATE_CHANGE_OP_EMPTY, &marked_for_destruction[0], nullptr);
    if (!marked_for_destruction[1].empty())
        journal_piece_list(STATE_CHANGE_OP_EMPTY, &marked_for_destruction[1], nullptr);
    if (!struck_zones.empty()) journal_zone_list(STATE_CHANGE_OP_EMPTY, &struck_zones, nullptr);
    if (!damage.empty()) journal_clear_map_ptr_int(&damage);
}

void game_state::advance_phase() {
    // Listeners of the phase's exit have seen its lists; those of the next
    // phase's entry see them empty.
    clear_phase_lists();
    journal_next_phase(phases);
}

void game_state::reset_turn_state() {
    // Only the values that are not neutral yet get a record.
    reset_value(this, &first_player, static_cast<player*>(nullptr), &game_state::journal_set_player);
    reset_value(this, &second_player, static_cast<player*>(nullptr), &game_state::journal_set_player);
    reset_value(this, &action_first_player, static_cast<player*>(nullptr), &game_state::journal_set_player);
    reset_value(this, &action_second_player, static_cast<player*>(nullptr), &game_state::journal_set_player);
    reset_value(this, &initiative_rolls[0], -1, &game_state::journal_set_int);
    reset_value(this, &initiative_rolls[1], -1, &game_state::journal_set_int);
    if (!spawn_zones[0].empty()) journal_zone_list(STATE_CHANGE_OP_EMPTY, &spawn_zones[0], nullptr);
    if (!spawn_zones[1].empty()) journal_zone_list(STATE_CHANGE_OP_EMPTY, &spawn_zones[1], nullptr);
    for (int i = 0; i < 4; ++i) reset_value(this, &action_phase_modes[i], 0, &game_state::journal_set_int);
    reset_value(this, &bonus_conquest[0], 0, &game_state::journal_set_int);
    reset_value(this, &bonus_conquest[1], 0, &game_state::journal_set_int);
}
