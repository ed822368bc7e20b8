/*
 * Starts the game: outside a search the start is announced with a text, while during a search
 * listeners are only notified; either way the journaled start_game_done flag is set in one
 * execution.
 */
#include "actions/action_start_game.h"

#include "game/game_state.h"
#include "journal/events/event_ids.h"

action_start_game::action_start_game() { type_id = class_type_id; }

void action_start_game::init(::player* p) {
    player = p;
    parent = nullptr;
}

std::string action_start_game::to_string() const { return "Start game"; }

bool action_start_game::execute(game_state* game, action_group_list&) {
    if (!game->anyone_searching())
        event_entity::raise_event(EVENT_ID_STARTING_GAME, game, "Starting the game", nullptr);
    else
        event_entity::notify_event(EVENT_ID_STARTING_GAME, game, nullptr);
    game->journal_set_bool(&game->start_game_done, true);
    return false;
}
