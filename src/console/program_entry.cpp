#include "console/program_entry.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>
#include <unistd.h>

#include "console/console_state.h"
#include "console/run_options.h"
#include "foundation/logging.h"
#include "foundation/text_utils.h"

namespace {

void terminate_signal_set(sigset_t* set) {
    sigemptyset(set);
    sigaddset(set, SIGINT);
    sigaddset(set, SIGTERM);
}

}  // namespace

game_state* create_game(std::string& message) {
    message = "";
    if (!file_exists(silver_warband_file)) {
        message = "!! Cannot open silver warband file " + silver_warband_file;
        std::printf("%s\n", message.c_str());
        return nullptr;
    }
    if (!file_exists(gold_warband_file)) {
        message = "!! Cannot open gold warband file " + gold_warband_file;
        std::printf("%s\n", message.c_str());
        return nullptr;
    }
    // The game state and its setup are not available yet: no game can be
    // created.
    return nullptr;
}

void block_terminate_signals() {
    sigset_t set;
    terminate_signal_set(&set);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void install_terminate_signal_handler() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    block_terminate_signals();
    std::thread([] {
        sigset_t set;
        terminate_signal_set(&set);
        int signal = 0;
        while (sigwait(&set, &signal) != 0) {
        }
        on_terminate_signal(signal);
    }).detach();
}

void on_terminate_signal(int) {
    // The terminal is given back whenever curses runs, also with -u: the
    // process ends here and nothing else would restore it.
    restore_terminal();
    close_log();
    std::fflush(stdout);
    // Exit without running static destructors: the other threads may still
    // be using the program-wide data.
    _exit(0);
}
