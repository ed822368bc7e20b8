#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/program_run.h"

// Runs the built oskelmoor program in a pseudo-terminal of its own (TERM
// xterm), in the given working directory, and collects everything it wrote
// to the terminal and its exit code. Keys, when given, are typed once the
// program has started. With keyboard_closed the program reads its keys not
// from the terminal (it still draws on it) but from an input that holds the
// keys and then ends, as when the keyboard has gone. A program that is still
// running after the timeout is killed and gets exit code -1.
inline program_result run_program_in_terminal(const std::vector<std::string>& args, const std::string& directory,
                                              const std::string& keys = "", int timeout_ms = 20000,
                                              bool keyboard_closed = false)
{
    program_result result;
    const program_run_detail::command_line program(program_run_detail::program_words(args));
    int master = -1;
    pid_t child = program_run_detail::fork_in_terminal(master);
    if (child < 0)
        return result;
    if (child == 0) {
        if (keyboard_closed) {
            int keyboard[2];
            if (pipe(keyboard) != 0 || dup2(keyboard[0], 0) < 0)
                _exit(127);
            ssize_t written = write(keyboard[1], keys.data(), keys.size());
            (void)written;
            close(keyboard[0]);
            close(keyboard[1]);
        }
        program_run_detail::exec_program(program, directory);
    }

    if (!keys.empty() && !keyboard_closed) {
        ssize_t written = write(master, keys.data(), keys.size());
        (void)written;
    }
    char buffer[4096];
    int waited_ms = 0;
    for (;;) {
        pollfd fd = {master, POLLIN, 0};
        int ready = poll(&fd, 1, 100);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            ssize_t got = read(master, buffer, sizeof buffer);
            if (got > 0) {
                result.out.append(buffer, static_cast<size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            break;  // EIO: the terminal's last user has gone
        }
        waited_ms += 100;
        if (waited_ms >= timeout_ms) {
            kill(child, SIGKILL);
            break;
        }
    }
    close(master);
    result.exit_code = program_run_detail::wait_exit_code(child);
    return result;
}

// Whether the terminal output leaves the alternate screen after it last
// entered it: curses was ended and the terminal given back.
inline bool terminal_given_back(const std::string& out)
{
    const std::size_t entered = out.rfind("\033[?1049h");
    return entered != std::string::npos && out.find("\033[?1049l", entered) != std::string::npos;
}
