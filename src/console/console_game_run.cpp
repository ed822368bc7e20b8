// The console's run loop.

#include "console/front_end.h"

#include "console/program_entry.h"

int ui_run_game(game_state*) {
    install_terminate_signal_handler();
    int result = 0;
    return result;
}
