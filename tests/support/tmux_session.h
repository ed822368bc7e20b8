#pragma once

#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

#include "support/program_run.h"
#include "support/temp_dir.h"

// Runs the built oskelmoor program in a terminal of its own kept by a tmux
// server private to this object (its own socket in a scratch directory), so
// that a test can type keys and read the screen as a person sees it. The
// server, and the program if it still runs, end with the object.
class tmux_session {
public:
    // Starts the program with the arguments in the directory, on a terminal
    // of rows x columns. With keep_last_screen the terminal has no separate
    // screen for full-screen programs, so that what the program last drew
    // stays on it after the program has ended.
    tmux_session(const std::vector<std::string>& args, const std::string& directory, int rows = 44,
                 int columns = 91, bool keep_last_screen = false)
    {
        scratch_.write("tmux.conf", std::string("set -g status off\nset -g remain-on-exit on\nset -g history-limit 0\n"
                                                "set -g default-terminal screen\n") +
                                        (keep_last_screen ? "set -g alternate-screen off\n" : ""));
        std::vector<std::string> command = {"new-session", "-d", "-s", "game", "-x", std::to_string(columns),
                                            "-y", std::to_string(rows), "-c", directory, "--", OSKELMOOR_BINARY};
        command.insert(command.end(), args.begin(), args.end());
        tmux(command);
    }
    ~tmux_session() { tmux({"kill-server"}); }
    tmux_session(const tmux_session&) = delete;
    tmux_session& operator=(const tmux_session&) = delete;

    // The screen as it is now, one line per row.
    std::string screen() { return tmux({"capture-pane", "-p", "-t", "game"}); }

    // Waits until the text shows on the screen; false after the timeout.
    bool wait_for(const std::string& text, int timeout_ms = 60000)
    {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            if (screen().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Types the text as it stands.
    void type(const std::string& text) { tmux({"send-keys", "-t", "game", "-l", text}); }
    // Presses a named key: "Enter", "Tab", "Left", "Right", "Up", "Down",
    // "Space", "C-c".
    void press(const std::string& key) { tmux({"send-keys", "-t", "game", key}); }

    // Gives the terminal a new size, as when the person resizes the window.
    void resize(int rows, int columns)
    {
        tmux({"resize-window", "-t", "game", "-x", std::to_string(columns), "-y", std::to_string(rows)});
    }

    // Waits for the program to end and answers its exit code; -1 when it
    // still runs after the timeout.
    int wait_exit(int timeout_ms = 30000)
    {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            const std::string state = tmux({"display-message", "-p", "-t", "game", "#{pane_dead} #{pane_dead_status}"});
            if (state.compare(0, 2, "1 ") == 0)
                return std::atoi(state.c_str() + 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

private:
    // Runs one tmux command against this object's server and answers what
    // it printed.
    std::string tmux(const std::vector<std::string>& command)
    {
        std::vector<std::string> words = {"tmux", "-S", scratch_.path() + "/socket", "-f",
                                          scratch_.path() + "/tmux.conf"};
        words.insert(words.end(), command.begin(), command.end());
        const program_run_detail::command_line tmux_command(words);

        int out_pipe[2];
        if (pipe(out_pipe) != 0)
            return std::string();
        pid_t child = fork();
        if (child == 0) {
            dup2(out_pipe[1], 1);
            close(out_pipe[0]);
            close(out_pipe[1]);
            execvp("tmux", tmux_command.argv());
            _exit(127);
        }
        close(out_pipe[1]);
        std::string out;
        std::string err;
        int no_err = open("/dev/null", O_RDONLY);
        program_run_detail::drain(out_pipe[0], no_err, out, err);
        close(out_pipe[0]);
        close(no_err);
        program_run_detail::wait_exit_code(child);
        return out;
    }

    temp_dir scratch_;
};
