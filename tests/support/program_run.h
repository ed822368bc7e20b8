#pragma once

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// What a run of the built program printed and how it ended.
struct program_result {
    std::string out;   // standard output
    std::string err;   // standard error
    int exit_code = -1;  // -1 when the program did not exit normally
};

namespace program_run_detail {

// Reads both pipes until each is at its end, whichever the program fills
// first, so that a full pipe never blocks the program.
inline void drain(int out_fd, int err_fd, std::string& out, std::string& err)
{
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* texts[2] = {&out, &err};
    int open_count = 2;
    char buffer[4096];
    while (open_count > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

// A command line: its words and the argv that points into them, made
// before a fork so that the child has only to run it.
class command_line {
public:
    explicit command_line(std::vector<std::string> words) : words_(std::move(words))
    {
        for (std::string& word : words_)
            argv_.push_back(&word[0]);
        argv_.push_back(nullptr);
    }
    command_line(const command_line&) = delete;
    command_line& operator=(const command_line&) = delete;

    char* const* argv() const { return argv_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

// The built program with the arguments.
inline std::vector<std::string> program_words(const std::vector<std::string>& args)
{
    std::vector<std::string> words;
    words.push_back(OSKELMOOR_BINARY);
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

// In a forked child: moves to the directory (stays where it is when the
// directory is empty) and runs the program; exit code 127 when either
// fails.
[[noreturn]] inline void exec_program(const command_line& program, const std::string& directory)
{
    if (!directory.empty() && chdir(directory.c_str()) != 0)
        _exit(127);
    execv(program.argv()[0], program.argv());
    _exit(127);
}

// Forks a child on a pseudo-terminal of its own, 50 rows by 100 columns,
// whose TERM is xterm; master receives the terminal's other end. Answers
// what forkpty answers.
inline pid_t fork_in_terminal(int& master)
{
    winsize size = {50, 100, 0, 0};
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0)
        setenv("TERM", "xterm", 1);
    return child;
}

// Waits for the child to end: its exit code, or -1 when it did not exit
// normally.
inline int wait_exit_code(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace program_run_detail

// Runs the built oskelmoor program with the given arguments in the given
// working directory (the current one when empty), with no standard input,
// and collects its output and exit code.
inline program_result run_program(const std::vector<std::string>& args, const std::string& directory = "")
{
    program_result result;
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0)
        return result;
    if (pipe(err_pipe) != 0) {
        close(out_pipe[0]);
        close(out_pipe[1]);
        return result;
    }

    const program_run_detail::command_line program(program_run_detail::program_words(args));
    pid_t child = fork();
    if (child == 0) {
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[0]);
        close(err_pipe[1]);
        close(0);
        program_run_detail::exec_program(program, directory);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    program_run_detail::drain(out_pipe[0], err_pipe[0], result.out, result.err);
    close(out_pipe[0]);
    close(err_pipe[0]);
    result.exit_code = program_run_detail::wait_exit_code(child);
    return result;
}
