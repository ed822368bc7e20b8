// The console's front-end hooks for start-up, its own options and usage
// lines, and shutdown.

#include "console/console_lock.h"
#include "console/front_end.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <ncursesw/curses.h>

#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/text_columns.h"
#include "foundation/fatal_exit.h"
#include "foundation/logging.h"
#include "foundation/text_utils.h"

namespace {

// Defines one colour pair and answers the attribute that draws with it.
int define_pair(short pair, short foreground, short background, bool bold) {
    init_pair(pair, foreground, background);
    int attribute = static_cast<int>(COLOR_PAIR(pair));
    if (bold)
        attribute |= static_cast<int>(A_BOLD);
    return attribute;
}

void define_attributes() {
    attr_cell_name = define_pair(3, COLOR_YELLOW, COLOR_BLACK, false);
    attr_valor = define_pair(6, COLOR_BLUE, COLOR_BLACK, true);
    attr_fear = define_pair(7, COLOR_GREEN, COLOR_BLACK, true);
    attr_passion = define_pair(8, COLOR_MAGENTA, COLOR_BLACK, true);
    // Madness is drawn in cyan, a colour no other aspect uses: black on the
    // black background would leave its pieces unreadable wherever bold does
    // not brighten the text.
    attr_madness = define_pair(9, COLOR_CYAN, COLOR_BLACK, true);
    attr_multi_aspect = define_pair(10, COLOR_YELLOW, COLOR_BLACK, true);
    attr_no_aspect = define_pair(11, COLOR_BLACK, COLOR_WHITE, true);
    attr_valor_selected = define_pair(12, COLOR_WHITE, COLOR_BLUE, true);
    attr_fear_selected = define_pair(13, COLOR_WHITE, COLOR_GREEN, true);
    attr_passion_selected = define_pair(14, COLOR_WHITE, COLOR_MAGENTA, false);
    // The selected madness piece stands on cyan, its aspect's colour, as
    // every other selected aspect stands on its own: black on white would
    // make it look like a piece with no aspect.
    attr_madness_selected = define_pair(15, COLOR_BLACK, COLOR_CYAN, true);
    attr_multi_aspect_selected = define_pair(16, COLOR_WHITE, COLOR_YELLOW, true);
    attr_no_aspect_selected = define_pair(17, COLOR_BLACK, COLOR_WHITE, true);
    attr_portal_cell_name = define_pair(18, COLOR_RED, COLOR_BLACK, true);
    attr_silver_initiative = define_pair(20, COLOR_WHITE, COLOR_BLUE, true);
    attr_gold_initiative = define_pair(21, COLOR_YELLOW, COLOR_BLUE, true);
    attr_attack_roll = define_pair(22, COLOR_BLACK, COLOR_YELLOW, false);
    attr_silver_title = define_pair(23, COLOR_BLACK, COLOR_WHITE, true);
    attr_gold_title = define_pair(24, COLOR_BLACK, COLOR_YELLOW, true);
}

// The screen's sizes follow from the cell and action-area settings (seven
// cell widths across, five cell heights and the action area down), so each
// setting is kept where every window stays a real window of sane size and
// no row or column sum can overflow: a cell holds at least its name between
// its corners and a row of tags for each side, the action area at least one
// action.
const int min_cell_size = 4;
const int min_action_area_height = 1;
const int max_screen_setting = 100;

// Under the board's five cell heights come the info window's five rows,
// the action area, an empty row and the prompt, all within the screen's
// rows. The pause message (on the prompt row), the dice box and the detail
// window are placed by the same sizes, also without the board, so the limit
// holds with -U too.
const int rows_for_cells_and_area = screen_rows - 7;

// The largest cell height, and action area height, for which the rest of
// the screen still fits with the other setting as it is.
int largest_cell_height(int area_height) { return (rows_for_cells_and_area - area_height) / 5; }
int largest_action_area_height(int height) { return rows_for_cells_and_area - 5 * height; }

// Which of -h and -a was given last; 0 while neither was.
char last_height_option = 0;

// Reads the setting's argument; false when it is no whole number or lies
// outside the range.
bool read_screen_setting(const char* argument, int& setting, int low, int high) {
    // Stored as atoi reads it, so that the message's usage shows it.
    setting = text_to_int(argument);
    int whole = 0;
    return text_to_whole_int(argument, whole) && setting >= low && setting <= high;
}

std::string range_message(const char* what, int low, int high) {
    return std::string(what) + ", use " + std::to_string(low) + " to " + std::to_string(high);
}

// A fatal input error (a required value missing from a piece file) ends
// the program: the terminal is given back, and what start-up reported on
// the way, which the screen kept from sight, is printed before the error's
// own message.
void give_terminal_back_before_fatal_message() {
    restore_terminal();
    print_kept_notices();
}

// Curses draws a name's characters beyond ASCII only under a locale whose
// character set is UTF-8, the one in which player names and piece files are
// written. Only the character type is taken from the user's locale: numbers,
// system messages and so the log stay exactly as the program writes them
// under any locale. A user who chose no locale (the plain C or POSIX one,
// as a bare environment has) gets C.UTF-8 for the character type where the
// system has it. Under a chosen locale of another character set, or
// without C.UTF-8, the screen shows each character beyond ASCII as '?'.
void use_locale_character_type() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (screen_draws_utf8())
        return;
    if (chosen == nullptr || std::strcmp(chosen, "C") == 0 || std::strcmp(chosen, "POSIX") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

void ui_pre_init(int, char**) {}

bool ui_pre_parse(int, char**, bool*) { return true; }

std::string ui_option_string() { return "w:h:a:v:zuU"; }

bool ui_handle_option(char letter, const char* argument, std::string& invalid_message) {
    invalid_message.clear();
    switch (letter) {
    case 'w':
        // Wide cells put the board's right side, Gold's panel and the info
        // window partly off the screen's columns, where they are cut; the
        // menu and the prompt always show.
        if (!read_screen_setting(argument, cell_width, min_cell_size, max_screen_setting))
            invalid_message = range_message("Invalid cell width", min_cell_size, max_screen_setting);
        return true;
    case 'h': {
        // The tallest cells that fit with the smallest action area; whether
        // they fit with the action area given is checked once all options
        // are read (ui_check_options).
        last_height_option = letter;
        const int highest = largest_cell_height(min_action_area_height);
        if (!read_screen_setting(argument, cell_height, min_cell_size, highest))
            invalid_message = range_message("Invalid cell height", min_cell_size, highest);
        return true;
    }
    case 'a': {
        last_height_option = letter;
        const int highest = largest_action_area_height(min_cell_size);
        if (!read_screen_setting(argument, action_area_height, min_action_area_height, highest))
            invalid_message = range_message("Invalid action area height", min_action_area_height, highest);
        return true;
    }
    case 'v':
        // 0 never pauses, 1 pauses after each move of a computer player's
        // piece.
        if (!read_screen_setting(argument, pause_mode, 0, 1))
            invalid_message = "Invalid pause mode, use 0 or 1";
        return true;
    case 'z':
        return true;
    case 'u':
        show_ui = false;
        std::printf("Not showing UI\n");
        return true;
    case 'U':
        show_board = false;
        std::printf("Not showing board\n");
        return true;
    default:
        return false;
    }
}

bool ui_check_options(std::string& invalid_message) {
    invalid_message.clear();
    if (5 * cell_height + action_area_height <= rows_for_cells_and_area)
        return true;
    // The option given last is named, with the largest value that fits
    // beside the other as it is; each alone lies within its own range, so
    // that value is never below the smallest.
    if (last_height_option == 'h')
        invalid_message = range_message("Invalid cell height", min_cell_size,
                                        largest_cell_height(action_area_height)) +
                          " with an action area height of " + std::to_string(action_area_height);
    else
        invalid_message = range_message("Invalid action area height", min_action_area_height,
                                        largest_action_area_height(cell_height)) +
                          " with a cell height of " + std::to_string(cell_height);
    return false;
}

void ui_print_usage() {
    std::printf("    -v <type>:     Pause w/ confirmation when multiple events happen in a row\n");
    std::printf("                   0 is any event, 1 is AI moves only.\n");
    std::printf("    -h <height>:   Set board cell height.  Default height is %d\n", cell_height);
    std::printf("    -w <width>:    Set board cell width. Default width is %d\n", cell_width);
    std::printf("    -a <height>:   Set height of actions area. Default height is %d\n", action_area_height);
    std::printf("    -U:            Disable showing of board.\n");
    std::printf("    -u:            Do not show UI\n");
}

void ui_startup(int, char**) {
    console_lock hold;
    // Before curses starts: it reads the locale's character set then.
    use_locale_character_type();
    main_window = initscr();
    curses_active = true;
    // The screen is checked against the size of the terminal curses writes
    // to.
    terminal_size_fd = fileno(stdout);
    // Keys come from the terminal on standard input.
    terminal_input_fd = fileno(stdin);
    // The screen is drawn during the game also with -u (which leaves out
    // only the end screen), so nothing else may print on the terminal until
    // it is given back. Notices are kept until the game starts, to be shown
    // if it cannot.
    screen_owns_terminal = true;
    keep_notices = true;
    // Whatever way the process ends from here on, the terminal is given back
    // in its normal mode: on exit, before a fatal input error is printed, and
    // when the program is torn down by an uncaught exception.
    std::atexit(restore_terminal);
    before_fatal_exit = give_terminal_back_before_fatal_message;
    static std::terminate_handler previous_terminate = std::set_terminate([] {
        restore_terminal();
        if (previous_terminate != nullptr)
            previous_terminate();
        std::abort();
    });
    ui_prepare_screen();
}

void ui_prepare_screen() {
    start_color();
    ui_set_screen_size();
    keypad(main_window, TRUE);
    // Keys reach the program as they are typed (arrows, Tab and tags act at
    // once); curses echoes what is typed while echo is on.
    cbreak();
    define_attributes();
    // The first refresh clears the terminal; from then on the main window
    // sends only the rows the console writes into it, so the board windows
    // drawn over it stay on screen.
    wrefresh(main_window);
}

std::string ui_name() { return "ncurses"; }

void ui_shutdown() {
    console_lock hold;
    restore_terminal();
}
