#include "actions/action_undo_previous_action.h"

#include "game/game_state.h"

namespace {

// The announcement of an undo; the event has no name.
const int undo_event = 206;

// Takes the game state back to just before the last human action it
// executed. The records made since the last commit (while the legal actions
// of this step were built, such as the conquest scoring) belong to no frame
// yet: they go first, newest first, so nothing they did survives the undo
// and is done a second time when the step is played again.
void take_back(game_state* game) {
    game->undo_open_changes();
    game->undo_last_action();
}

}  // namespace

action_undo_previous_action::action_undo_previous_action(::player* p) {
    type_id = class_type_id;
    player = p;
    parent = nullptr;
}

std::string action_undo_previous_action::to_string() const { return "Undo previous action"; }

bool action_undo_previous_action::execute(game_state* game, action_group_list&) {
    take_back(game);
    for (game_state* copy : game->worker_copies) take_back(copy);
    game->offer_undo = true;
    if (!game->anyone_searching()) event_entity::raise_event(undo_event, game, "Undid previous action", nullptr);
    return false;
}
