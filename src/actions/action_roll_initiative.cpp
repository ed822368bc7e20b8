/*
 * Rolls the rolling player's die through the game and stores the value, through the journal, in
 * that player's slot of the initiative rolls. It then tells the listeners of the roll, and outside
 * a search it also raises a text report.
 */
#include "actions/action_roll_initiative.h"

#include <cstdint>

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_initiative_dice_roll.h"
#include "players/player.h"

action_roll_initiative::action_roll_initiative() : rolling_player(nullptr) { type_id = class_type_id; }

void action_roll_initiative::init(::player* p, ::player* rolling) {
    player = p;
    rolling_player = rolling;
    parent = nullptr;
}

std::string action_roll_initiative::to_string() const {
    return "Roll for initiative (" + rolling_player->name + ")";
}

bool action_roll_initiative::execute(game_state* game, action_group_list&) {
    int value = game->roll_initiative(rolling_player);
    // Silver's roll goes to slot 0 and any other player's to slot 1; a roll of 4 by Gold sets
    // initiative_rolls[1] to 4.
    int side = rolling_player == game->silver_player ? 0 : 1;
    game->journal_set_int(&game->initiative_rolls[side], value);
    {
        // Abilities that hear the roll hear it in a search as in play.
        event_info_initiative_dice_roll info(rolling_player, value);
        notify_event(EVENT_ID_PLAYER_ROLLED_INITIATIVE, game, &info);
    }
    if (!game->anyone_searching()) {
        // The info event carries the roll's event id cast into the data pointer, not an info
        // object.
        raise_event(EVENT_ID_INFO, game, rolling_player->name + " rolled initiative " + std::to_string(value),
                    reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_PLAYER_ROLLED_INITIATIVE)));
    }
    return false;
}
