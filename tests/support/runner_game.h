#pragma once

#include <string>

#include "support/test_game.h"
#include "turns/phase_spawn.h"

class piece;
class zone;

// A test game whose players know their own zones and portal cells (A5 for
// Silver, E1 for Gold, the default rules), as game setup gives them, and
// whose game knows its spawn phase.
struct runner_game : test_game {
    phase_spawn spawning;

    runner_game();
    ~runner_game();

    zone* cell(const std::string& name);  // "C3"
    piece* creature(player* owner, const std::string& name, const std::string& cell_name);
    piece* location(player* owner, const std::string& name, const std::string& cell_name);
    // No side searches / one side searches.
    void set_searching(bool searching);
};
