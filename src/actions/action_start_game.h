#pragma once

#include "actions/action.h"

// Starts the game: the first action of every game, offered alone until it
// has been executed.
class action_start_game : public action {
public:
    static const int class_type_id = 7;

    action_start_game();
    void init(::player* p);
    std::string to_string() const override;
};
