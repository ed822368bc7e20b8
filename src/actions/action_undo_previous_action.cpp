#include "actions/action_undo_previous_action.h"

#include "game/game_state.h"

namespace {

// The announcement of an undo; the event has no name.
const int undo_event = 206;

// Takes the game state back to just before the last human action it
// executed. What the builds since that action recorded (such as the
// conquest scoring) goes too, so nothing it did survives the undo and is
// done a second time when the step is played again: the game loop has
// closed it into frames after the mark, and records still open (an undo
// executed outside the loop) go first, newest first.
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
