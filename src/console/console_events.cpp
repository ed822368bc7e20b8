// The console's event lines and its part in preparing a game.

#include "console/front_end.h"

#include "console/console_state.h"

void ui_add_event_line(const std::string& line) { event_lines.push_back(line); }

void ui_init_game(game_state*) {}
