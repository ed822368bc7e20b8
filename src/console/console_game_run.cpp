// The console's run loop and end screen.

#include "console/console_lock.h"
#include "console/front_end.h"

#include <cstdio>
#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "console/console_input_closed.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/played_score.h"
#include "console/program_entry.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "players/player.h"

namespace {

// The end screen has written its lines to the log (under the console lock).
bool end_screen_logged = false;

// The lines the end screen writes to the log for a game with the score: a
// heading, the event lines, and the winner when there is one.
std::vector<std::string> end_screen_log_lines(const played_score& score) {
    std::vector<std::string> lines = {"", "----- UI events -----", ""};
    lines.insert(lines.end(), event_lines.begin(), event_lines.end());
    lines.push_back("");
    if (score.winner != nullptr)
        lines.push_back("Winner was player " + score.winner->name + "; Final score: Silver " +
                        std::to_string(score.victory_points[0]) + " ----  Gold " +
                        std::to_string(score.victory_points[1]));
    return lines;
}

}  // namespace

std::vector<std::string> ui_stopped_game_log_lines(const played_score& score) {
    if (!show_ui || end_screen_logged)
        return std::vector<std::string>();
    return end_screen_log_lines(score);
}

void ui_game_over(game_state* game) {
    console_lock hold;
    if (curses_active && !isendwin())
        ui_draw_screen_if_room(game);
    for (const std::string& line : end_screen_log_lines(played_score::of(game)))
        log_line(line);
    end_screen_logged = true;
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
    // The game is over: a termination from here on reports its end.
    if (result == 0)
        note_played_score(game);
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
