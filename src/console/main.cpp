// The program entry: reads the command line, opens the log, starts the
// console, creates the game, runs it and leaves with the exit code.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/command_line.h"
#include "console/front_end.h"
#include "console/program_entry.h"
#include "console/run_options.h"
#include "foundation/logging.h"

int main(int argc, char** argv) {
    ui_pre_init(argc, argv);

    int exit_code = 0;
    bool run_game = true;
    if (!parse_args(argc, argv, &run_game)) {
        exit_code = 22;
    } else if (!run_game) {
        exit_code = 0;
    } else if (!open_log(log_file_option)) {
        // The log would be written over the board: the program ends before
        // the screen starts, the reason printed by open_log.
        exit_code = 1;
    } else {
        // From here on the termination signals wait for the console's run
        // loop, which ends the program cleanly on them.
        block_terminate_signals();
        ui_startup(argc, argv);
        std::string message;
        exit_code = 1;
        game_state* game = create_game(message);
        if (game != nullptr) {
            ui_init_game(game);
            exit_code = ui_run_game(game);
        }
        ui_shutdown();
        // What went wrong on the way to a game is shown on the terminal now
        // that it is given back.
        if (game == nullptr)
            print_kept_notices();
    }

    std::printf("Exiting with %d\n", exit_code);
    std::fflush(stdout);
    std::exit(exit_code);
}
