#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

#include "console/text_columns.h"
#include "support/character_locale.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

// The line-drawing set's letter (l k m j q x t u v w n: corners, lines and
// tees) of a Unicode box-drawing character; 0 for any other character.
// Curses draws the borders with the line-drawing set, or with these
// characters on a terminal that asks for them under a UTF-8 locale (tmux's
// does); the screen reads back the same either way.
inline char line_drawing_letter(const std::string& character)
{
    static const struct {
        const char* utf8;
        char letter;
    } letters[] = {{"\u250c", 'l'}, {"\u2510", 'k'}, {"\u2514", 'm'}, {"\u2518", 'j'},
                   {"\u2500", 'q'}, {"\u2502", 'x'}, {"\u251c", 't'}, {"\u2524", 'u'},
                   {"\u2534", 'v'}, {"\u252c", 'w'}, {"\u253c", 'n'}};
    for (const auto& l : letters) {
        if (character == l.utf8)
            return l.letter;
    }
    return 0;
}

// The capture with each box-drawing character as its line-drawing letter.
inline std::string with_line_drawing_letters(const std::string& capture)
{
    std::string text;
    for (std::size_t i = 0; i < capture.size();) {
        const std::size_t length = character_length(capture, i);
        const char letter = length > 1 ? line_drawing_letter(capture.substr(i, length)) : 0;
        if (letter != 0)
            text += letter;
        else
            text.append(capture, i, length);
        i += length;
    }
    return text;
}

// The rows of a captured screen, as many as the program's screen has (44),
// the missing ones empty.
inline std::vector<std::string> rows_of(const std::string& screen)
{
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < screen.size()) {
        const std::size_t end = screen.find('\n', start);
        rows.push_back(screen.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    rows.resize(44);
    return rows;
}

// One character cell of the terminal as tmux shows it: the character, whether
// it is drawn from the line-drawing set (borders: the letters l k m j q x t u
// v w n stand for corners, lines and tees there), its colours (0 to 7 for the
// eight standard colours, -1 for the terminal's default) and attributes. A
// character beyond ASCII other than a border shows as '?', in each of the
// columns it takes.
struct screen_cell {
    char ch = ' ';
    bool line_drawing = false;
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool underline = false;
    bool reverse = false;

    // The colours as the cell shows them: the default foreground is white
    // and the default background black, and reverse swaps the two.
    int shown_foreground() const { return reverse ? (background < 0 ? 0 : background) : (foreground < 0 ? 7 : foreground); }
    int shown_background() const { return reverse ? (foreground < 0 ? 7 : foreground) : (background < 0 ? 0 : background); }
};

// Reads tmux's capture of a pane with its escape sequences ("capture-pane -p
// -e") into rows of cells: SGR sequences set colours and attributes, SO and
// SI switch the line-drawing set on and off; both carry over from one row to
// the next, as tmux writes them. Box-drawing characters are line-drawing
// cells too.
inline std::vector<std::vector<screen_cell>> parse_styled_capture(const std::string& capture, int rows, int columns)
{
    std::vector<std::vector<screen_cell>> screen(static_cast<std::size_t>(rows),
                                                 std::vector<screen_cell>(static_cast<std::size_t>(columns)));
    screen_cell pen;
    int row = 0;
    int column = 0;
    for (std::size_t i = 0; i < capture.size() && row < rows; ++i) {
        const char c = capture[i];
        if (c == '\n') {
            ++row;
            column = 0;
        } else if (c == '\016') {
            pen.line_drawing = true;
        } else if (c == '\017') {
            pen.line_drawing = false;
        } else if (c == '\033' && i + 1 < capture.size() && capture[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < capture.size() && !((capture[end] >= 'A' && capture[end] <= 'Z') ||
                                              (capture[end] >= 'a' && capture[end] <= 'z')))
                ++end;
            if (end < capture.size() && capture[end] == 'm') {
                std::vector<int> codes;
                std::string number;
                for (std::size_t k = i + 2; k <= end; ++k) {
                    if (capture[k] >= '0' && capture[k] <= '9') {
                        number += capture[k];
                    } else {
                        codes.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
                        number.clear();
                    }
                }
                for (std::size_t k = 0; k < codes.size(); ++k) {
                    const int code = codes[k];
                    if (code == 0) {
                        const bool drawing = pen.line_drawing;
                        pen = screen_cell();
                        pen.line_drawing = drawing;
                    } else if (code == 1) {
                        pen.bold = true;
                    } else if (code == 4) {
                        pen.underline = true;
                    } else if (code == 7) {
                        pen.reverse = true;
                    } else if (code == 22) {
                        pen.bold = false;
                    } else if (code == 24) {
                        pen.underline = false;
                    } else if (code == 27) {
                        pen.reverse = false;
                    } else if (code >= 30 && code <= 37) {
                        pen.foreground = code - 30;
                    } else if (code == 39) {
                        pen.foreground = -1;
                    } else if (code >= 40 && code <= 47) {
                        pen.background = code - 40;
                    } else if (code == 49) {
                        pen.background = -1;
                    } else if (code >= 90 && code <= 97) {
                        pen.foreground = code - 90 + 8;
                    } else if (code >= 100 && code <= 107) {
                        pen.background = code - 100 + 8;
                    } else if ((code == 38 || code == 48) && k + 2 < codes.size() && codes[k + 1] == 5) {
                        (code == 38 ? pen.foreground : pen.background) = codes[k + 2];
                        k += 2;
                    }
                }
            }
            i = end;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = character_length(capture, i);
            const std::string character = capture.substr(i, length);
            i += length - 1;
            const char letter = line_drawing_letter(character);
            int width = 1;
            if (letter == 0) {
                const character_locale utf8("C.UTF-8");
                width = std::max(1, text_columns(character));
            }
            for (int k = 0; k < width && column < columns; ++k) {
                screen_cell& cell = screen[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                cell = pen;
                cell.ch = letter != 0 ? letter : '?';
                cell.line_drawing = cell.line_drawing || letter != 0;
                ++column;
            }
        } else if (column < columns) {
            screen_cell& cell = screen[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            cell = pen;
            cell.ch = c;
            ++column;
        }
    }
    return screen;
}

// Runs the built oskelmoor program in a terminal of its own kept by a tmux
// server private to this object (its own socket in a scratch directory), so
// that a test can type keys and read the screen as a person sees it. The
// server, and the program if it still runs, end with the object.
class tmux_session {
public:
    // Starts the program with the arguments in the directory, on a terminal
    // of rows x columns. With keep_last_screen the terminal has no separate
    // screen for full-screen programs, so that what the program last drew
    // stays on it after the program has ended. The environment's
    // "NAME=value" entries are set for the program (a locale, say).
    tmux_session(const std::vector<std::string>& args, const std::string& directory, int rows = 44,
                 int columns = 91, bool keep_last_screen = false, const std::vector<std::string>& environment = {})
        : rows_(rows), columns_(columns)
    {
        scratch_.write("tmux.conf", std::string("set -g status off\nset -g remain-on-exit on\nset -g history-limit 0\n"
                                                "set -g default-terminal screen\n") +
                                        (keep_last_screen ? "set -g alternate-screen off\n" : ""));
        std::vector<std::string> command = {"new-session", "-d", "-s", "game", "-x", std::to_string(columns),
                                            "-y", std::to_string(rows), "-c", directory};
        for (const std::string& variable : environment) {
            command.push_back("-e");
            command.push_back(variable);
        }
        command.insert(command.end(), {"--", OSKELMOOR_BINARY});
        command.insert(command.end(), args.begin(), args.end());
        tmux(command);
    }
    ~tmux_session() { tmux({"kill-server"}); }
    tmux_session(const tmux_session&) = delete;
    tmux_session& operator=(const tmux_session&) = delete;

    // The screen as it is now, one line per row, the borders in the letters
    // of the line-drawing set.
    std::string screen() { return with_line_drawing_letters(tmux({"capture-pane", "-p", "-t", "game"})); }

    // The screen as it is now, cell by cell with colours and attributes.
    std::vector<std::vector<screen_cell>> styled_screen()
    {
        return parse_styled_capture(tmux({"capture-pane", "-p", "-e", "-t", "game"}), rows_, columns_);
    }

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
        rows_ = rows;
        columns_ = columns;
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
    int rows_;
    int columns_;
};
