#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/program_run.h"

// Runs the built oskelmoor program in a pseudo-terminal of its own (TERM
// xterm) and lets a test wait for a moment of the run, send the program a
// signal, and then collect what it wrote to the terminal, its exit code and
// the terminal's modes after it ended. A program still running when the
// object goes away is killed.
class pty_session {
public:
    pty_session(const std::vector<std::string>& args, const std::string& directory)
    {
        const program_run_detail::command_line program(program_run_detail::program_words(args));
        child_ = program_run_detail::fork_in_terminal(master_);
        if (child_ == 0)
            program_run_detail::exec_program(program, directory);
    }
    ~pty_session()
    {
        if (child_ > 0 && exit_code_ == not_reaped) {
            kill(child_, SIGKILL);
            reap();
        }
        if (master_ >= 0)
            close(master_);
    }
    pty_session(const pty_session&) = delete;
    pty_session& operator=(const pty_session&) = delete;

    // Reads the terminal until the condition holds; false when it still does
    // not after the timeout or the program has ended first.
    bool wait_until(const std::function<bool()>& condition, int timeout_ms = 60000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end || !read_some(50))
                return condition();
        }
        return true;
    }

    void send_signal(int signal) { kill(child_, signal); }

    // Types the keys, reading the terminal meanwhile, so that neither side
    // waits on a full buffer however much the program draws per key. False
    // when the program has closed the terminal before all were typed.
    bool type(const std::string& keys)
    {
        std::size_t sent = 0;
        while (sent < keys.size()) {
            pollfd fd = {master_, POLLOUT, 0};
            if (poll(&fd, 1, 0) > 0 && (fd.revents & POLLOUT) != 0) {
                const std::size_t chunk = std::min<std::size_t>(keys.size() - sent, 256);
                const ssize_t written = write(master_, keys.data() + sent, chunk);
                if (written > 0)
                    sent += static_cast<std::size_t>(written);
                else if (written < 0 && errno != EINTR && errno != EAGAIN)
                    return false;
            }
            if (!read_some(sent < keys.size() ? 1 : 0))
                return false;
        }
        return true;
    }

    // Reads the terminal until the program has closed it, then answers the
    // exit code: -1 when it did not end normally, or was still running after
    // the timeout (it is then killed).
    int wait_exit(int timeout_ms = 60000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (read_some(50)) {
            if (std::chrono::steady_clock::now() >= end) {
                kill(child_, SIGKILL);
                break;
            }
        }
        reap();
        return exit_code_;
    }

    // Everything the program wrote to the terminal so far.
    const std::string& output() const { return output_; }

    // Whether the terminal's line discipline is back in the modes a new
    // terminal starts in: echo, line editing and signal keys on. (The modes
    // are not read at the start: by then the program may have changed them.)
    bool modes_restored() const
    {
        termios now{};
        if (tcgetattr(master_, &now) != 0)
            return false;
        const tcflag_t watched = ECHO | ICANON | ISIG;
        return (now.c_lflag & watched) == watched;
    }

private:
    static const int not_reaped = -2;

    // Reads what is there within the wait; false once the terminal is
    // closed (the program's last user of it has gone).
    bool read_some(int wait_ms)
    {
        pollfd fd = {master_, POLLIN, 0};
        int ready = poll(&fd, 1, wait_ms);
        if (ready < 0)
            return errno == EINTR;
        if (ready == 0)
            return true;
        char buffer[4096];
        ssize_t got = read(master_, buffer, sizeof buffer);
        if (got > 0) {
            output_.append(buffer, static_cast<size_t>(got));
            return true;
        }
        return got < 0 && errno == EINTR;
    }

    void reap() { exit_code_ = program_run_detail::wait_exit_code(child_); }

    int master_ = -1;
    pid_t child_ = -1;
    int exit_code_ = not_reaped;
    std::string output_;
};
