/*
 * Declines an optional ability. It changes no game state and only lets listeners know who passed;
 * the chooser and the passing player are held separately.
 */
#include "actions/action_pass_on_may.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "players/player.h"

action_pass_on_may::action_pass_on_may() : piece(nullptr), passing_player(nullptr) { type_id = class_type_id; }

void action_pass_on_may::init(::player* chooser, ::player* passing, ::piece* owner, const std::string& text) {
    player = chooser;
    parent = nullptr;
    passing_player = passing;
    piece = owner;
    ability_text = text;
}

std::string action_pass_on_may::to_string() const {
    return "Pass on " + piece->display_name + "'s \"may\" ability '" + ability_text + "'";
}

bool action_pass_on_may::execute(game_state* game, action_group_list&) {
    // Outside a search the event is raised with its full text. During a search the listeners are
    // only notified and no text is built; both forms carry passing_player.
    if (!game->anyone_searching()) {
        std::string text = passing_player->name + " passed on " + piece->display_name + "'s 'may' ability " +
                           ability_text;
        event_entity::raise_event(EVENT_ID_PASS_ON_MAY, game, text, passing_player);
    } else {
        event_entity::notify_event(EVENT_ID_PASS_ON_MAY, game, passing_player);
    }
    return false;
}
