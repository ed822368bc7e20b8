/*
 * Gives every action its default fields and behaviour: an unknown action whose execute does
 * nothing and ends at once, and an equality on type, state and player side. It also provides
 * setters for the parent and player that write through the game state's journal, so those changes
 * can be taken back. set_player and restore_player work as a pair: the first keeps the replaced
 * player, and the second puts it back and clears it.
 */
#include "actions/action.h"

#include "game/game_state.h"
#include "players/player.h"

action::action() : type_id(0), state(-1), player(nullptr), previous_player(nullptr), parent(nullptr), holds(0) {}

action::~action() {}

// Players compare by side, so that an action of a worker copy equals its
// counterpart in the main game state.
bool action::equals(const action& other) const {
    if (type_id != other.type_id || state != other.state) return false;
    if (player == nullptr || other.player == nullptr) return player == other.player;
    return player->is_silver == other.player->is_silver;
}

std::string action::to_string() const { return "Unknown action"; }

bool action::execute(game_state*, action_group_list&) { return false; }

void action::on_sub_action_done(game_state*, action*, bool) {}

void action::set_parent(game_state* game, action* new_parent) {
    game->journal_set_ptr(reinterpret_cast<void**>(&parent), new_parent);
}

void action::set_player(game_state* game, ::player* new_player) {
    if (new_player == player) return;
    // The old player is saved first, so a later restore_player can give it back; a second change
    // overwrites the saved one.
    game->journal_set_player(&previous_player, player);
    game->journal_set_player(&player, new_player);
}

void action::restore_player(game_state* game) {
    if (previous_player == nullptr) return;
    game->journal_set_player(&player, previous_player);
    game->journal_set_player(&previous_player, nullptr);
}
