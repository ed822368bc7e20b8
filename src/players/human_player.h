#pragma once

#include "players/player.h"

// A side whose decisions come from the person at the console: its chooser is
// the console's, installed by the game creation.
class human_player : public player {
public:
    explicit human_player(const std::string& name);
    ~human_player() override;
};
