// The console's run loop and end screen.

#include "console/console_lock.h"
#include "console/front_end.h"

#include <cstdio>
#include <string>

#include <curses.h>

#include "console/console_input_closed.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/program_entry.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "players/player.h"

void ui_game_over(game_state* game) {
    console_lock hold;
    if (curses_active && !isendwin())
        ui_draw_screen_if_room(game);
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
    try {
        // A game whose sides were never set up has nobody to play it.
        if (game->silver_player != nullptr && game->gold_player != nullptr)
            game->run_game();
    } catch (const console_input_closed&) {
        // Nobody can answer any more: the game ends where it stands, and the
        // program finishes as after a last move.
        log_line("The keyboard input has ended, the game was stopped");
    } catch (...) {
        log_line("Caught exception");
        result = 1;
    }
    // The worker threads and their copies are done with once the game is.
    end_worker_threads(game);
    if (show_ui)
        ui_game_over(game);
    // What is printed now goes to the terminal given back, also when no end
    // screen was shown: inside the screen it would be lost.
    {
        console_lock hold;
        restore_terminal();
    }
    if (result != 0)
        std::printf("Caught exception\n");
    print_final_result(game);
    return result;
}
