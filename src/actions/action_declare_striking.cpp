/*
 * Builds the declaration that a player strikes in the current action phase; executing it hands the
 * game state the declaring player's phase mode, a different value from the one the shifting
 * declaration passes.
 */
#include "actions/action_declare_striking.h"

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

action_declare_striking::action_declare_striking() : declaring_player(nullptr) { type_id = class_type_id; }

void action_declare_striking::init(::player* chooser, ::player* declaring) {
    player = chooser;
    parent = nullptr;
    declaring_player = declaring;
}

std::string action_declare_striking::to_string() const { return "Choose to strike for this action phase"; }

bool action_declare_striking::execute(game_state* game, action_group_list&) {
    if (!game->anyone_searching()) {
        raise_event(EVENT_ID_INFO, game, declaring_player->name + " chose to strike for this action phase", nullptr);
    }
    // Set whether or not a search is running, unlike the info text above.
    game->choose_action_phase_mode(declaring_player, 2);
    return false;
}
