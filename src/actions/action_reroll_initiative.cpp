#include "actions/action_reroll_initiative.h"

#include "game/game_state.h"

action_reroll_initiative::action_reroll_initiative() : both_players(false), event_id(0) { type_id = class_type_id; }

void action_reroll_initiative::init(::player* p, bool both, int announce_event_id, const std::string& reason) {
    player = p;
    parent = nullptr;
    both_players = both;
    event_id = announce_event_id;
    // Written into the pooled object's own text, so that a warm search
    // allocates nothing here.
    text.assign("Rerolling initiative : ").append(reason);
}

std::string action_reroll_initiative::to_string() const { return text; }

bool action_reroll_initiative::execute(game_state* game, action_group_list&) {
    // Rules hear the reroll in a search too (a rule armed by the roll is
    // disarmed by it); only the text stays out of a search.
    if (!game->anyone_searching())
        raise_event(event_id, game, text, nullptr);
    else
        notify_event(event_id, game, nullptr);
    if (both_players) {
        game->journal_set_int(&game->initiative_rolls[0], -1);
        game->journal_set_int(&game->initiative_rolls[1], -1);
    } else {
        game->journal_set_int(&game->initiative_rolls[player == game->silver_player ? 0 : 1], -1);
    }
    return false;
}
