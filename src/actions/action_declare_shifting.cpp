/*
 * Builds the declaration that a player shifts in the current action phase; executing it hands the
 * game state the declaring player's phase mode.
 */
#include "actions/action_declare_shifting.h"

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

action_declare_shifting::action_declare_shifting() : declaring_player(nullptr) { type_id = class_type_id; }

void action_declare_shifting::init(::player* chooser, ::player* declaring) {
    player = chooser;
    parent = nullptr;
    declaring_player = declaring;
}

std::string action_declare_shifting::to_string() const { return "Choose to shift for this action phase"; }

bool action_declare_shifting::execute(game_state* game, action_group_list&) {
    // The info text is raised only outside searches; the mode is set either way.
    if (!game->anyone_searching()) {
        raise_event(EVENT_ID_INFO, game, declaring_player->name + " chose to shift for this action phase", nullptr);
    }
    game->choose_action_phase_mode(declaring_player, 1);
    return false;
}
