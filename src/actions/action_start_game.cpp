#include "actions/action_start_game.h"

action_start_game::action_start_game() { type_id = class_type_id; }

void action_start_game::init(::player* p) {
    player = p;
    parent = nullptr;
}

std::string action_start_game::to_string() const { return "Start game"; }
