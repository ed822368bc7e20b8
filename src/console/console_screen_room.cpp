// The room the console's screen needs: the terminal's real size, a plain
// message and a wait while the terminal is smaller than what the screen
// draws, and a fresh layout and full repaint once it fits again.

#include <algorithm>
#include <string>
#include <vector>

#include <ncursesw/curses.h>
#include <sys/ioctl.h>

#include "console/console_input.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/text_wrapping.h"

int terminal_size_fd = -1;

namespace {

// The terminal size the screen was last laid out (or the message shown)
// for; 0 before the first time.
int laid_out_rows = 0;
int laid_out_columns = 0;

bool has_room(int rows, int columns) {
    int needed_rows = 0;
    int needed_columns = 0;
    ui_screen_room(&needed_rows, &needed_columns);
    return rows >= needed_rows && columns >= needed_columns;
}

// Gives curses the fixed size of the screen, or the terminal's where that is
// smaller (a terminal with room for what is drawn can be lower than the
// screen only without the board, whose lower rows stay empty); a size of 0
// is not known and gives the screen's.
void fit_screen(int rows, int columns) {
    resize_term(rows > 0 ? std::min(rows, screen_rows) : screen_rows,
                columns > 0 ? std::min(columns, screen_columns) : screen_columns);
}

bool screen_fitted(int rows, int columns) {
    return LINES == std::min(rows, screen_rows) && COLS == std::min(columns, screen_columns);
}

// Curses keeps the screen's size whatever the terminal's (up to the
// terminal's own, see fit_screen); the board, panel and info windows are
// made afresh where they belong at the next draw, which paints the whole
// screen on a blank terminal.
void lay_out_screen(int rows, int columns) {
    // The whole terminal is blanked first, at its real size: a terminal
    // that cannot clear to a coloured background is cleared only as far as
    // curses thinks it reaches, and the screen is smaller than the terminal.
    if (rows > 0 && columns > 0)
        resize_term(rows, columns);
    werase(main_window);
    clearok(curscr, TRUE);
    wrefresh(main_window);
    fit_screen(rows, columns);
    delete_console_windows();
    // The main window lies under the board windows and shows only the rows
    // written into it since its last update: it is brought up to date, empty,
    // before anything is drawn over it.
    werase(main_window);
    wnoutrefresh(main_window);
    laid_out_rows = rows;
    laid_out_columns = columns;
}

// Replaces whatever the terminal shows with the message, laid out for the
// terminal's real size: broken at blanks into rows of its width.
void show_too_small(int rows, int columns) {
    resize_term(rows, columns);
    werase(main_window);
    const std::vector<std::string> lines = wrap_words(ui_too_small_message(rows, columns), columns);
    for (int row = 0; row < rows && row < static_cast<int>(lines.size()); ++row)
        mvwaddnstr(main_window, row, 0, lines[static_cast<size_t>(row)].c_str(), columns);
    clearok(curscr, TRUE);
    wrefresh(main_window);
    laid_out_rows = rows;
    laid_out_columns = columns;
}

}  // namespace

void ui_screen_room(int* rows, int* columns) {
    // Without the board only the action area and the prompt are drawn (the
    // pause message on the prompt row, the dice box and the detail window
    // kept within the rows there are); the area spans the screen's width.
    *rows = show_board ? screen_rows : ui_prompt_row() + 1;
    *columns = screen_columns;
}

std::string ui_too_small_message(int rows, int columns) {
    int needed_rows = 0;
    int needed_columns = 0;
    ui_screen_room(&needed_rows, &needed_columns);
    return "The terminal is " + std::to_string(rows) + " rows by " + std::to_string(columns) +
           " columns; the game needs at least " + std::to_string(needed_rows) + " rows by " +
           std::to_string(needed_columns) + " columns. Enlarge the terminal to go on, or press Ctrl-C to end the game.";
}

bool ui_terminal_size(int* rows, int* columns) {
    if (terminal_size_fd < 0)
        return false;
    winsize size{};
    if (ioctl(terminal_size_fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return false;
    *rows = size.ws_row;
    *columns = size.ws_col;
    return true;
}

bool ui_terminal_has_room() {
    int rows = 0;
    int columns = 0;
    return !ui_terminal_size(&rows, &columns) || has_room(rows, columns);
}

void ui_set_screen_size() {
    int rows = 0;
    int columns = 0;
    if (!ui_terminal_size(&rows, &columns)) {
        fit_screen(0, 0);
        return;
    }
    // A terminal that is too small keeps its own size in curses: the first
    // draw shows why nothing else is drawn.
    if (has_room(rows, columns))
        fit_screen(rows, columns);
    laid_out_rows = rows;
    laid_out_columns = columns;
}

void ui_make_room() {
    int rows = 0;
    int columns = 0;
    if (main_window == nullptr || !ui_terminal_size(&rows, &columns))
        return;
    for (;;) {
        if (has_room(rows, columns)) {
            // Curses may have taken the terminal's new size on its own when
            // it noticed the resize; the screen keeps its fixed one.
            if (rows != laid_out_rows || columns != laid_out_columns || !screen_fitted(rows, columns))
                lay_out_screen(rows, columns);
            return;
        }
        show_too_small(rows, columns);
        // Any key, a resize among them, looks again; the keys are not used.
        ui_read_key(main_window);
        if (!ui_terminal_size(&rows, &columns)) {
            // The size can no longer be read: the screen is drawn as ever.
            lay_out_screen(0, 0);
            return;
        }
    }
}
