// The console's run loop and end screen.

#include "console/front_end.h"

#include <string>

#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/program_entry.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "players/player.h"

void ui_game_over(game_state* game) {
    log_line("");
    log_line("----- UI events -----");
    log_line("");
    for (const std::string& line : event_lines)
        log_line(line);
    log_line("");
    const player* winner = game->get_winner();
    if (winner != nullptr)
        log_line("Winner was player " + winner->name + "; Final score: Silver " +
                 std::to_string(game->victory_points[0]) + " ----  Gold " + std::to_string(game->victory_points[1]));
    restore_terminal();
}

int ui_run_game(game_state* game) {
    install_terminate_signal_handler();
    int result = 0;
    if (show_ui)
        ui_game_over(game);
    print_final_result(game);
    return result;
}
