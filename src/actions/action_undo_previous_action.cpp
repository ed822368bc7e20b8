#include "actions/action_undo_previous_action.h"

#include "game/game_state.h"

namespace {

// The announcement of an undo; the event has no name.
const int undo_event = 206;

// Takes the game state back to the start of the game loop's step that
// executed its last human action: the action, everything after it, and
// what the step's build recorded before it (such as the conquest scoring,
// or the damage handler's pending flag cleared). Nothing the step did
// survives the undo and is done a second time when the step is built and
// played again. Records still open (an undo executed outside the loop) go
// first, newest first.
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
