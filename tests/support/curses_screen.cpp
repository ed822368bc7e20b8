/*
 * Runs the console against a real curses screen inside the test process and reads back what it
 * drew. Keys travel through a pipe: type writes to one end, and curses reads the other as its
 * terminal input. Drawing goes to /dev/null, so text, row, pair and the attribute readers inspect
 * curscr, curses' own image of the screen. console_game joins such a screen to a test_game and
 * points the console's globals at that game's zones and pieces. The static helpers build menu
 * actions that live until the process exits.
 */
#include "support/curses_screen.h"

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

#include <ncursesw/curses.h>

#include "actions/action.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "foundation/dice.h"
#include "game/piece.h"
#include "game/zone_creation.h"
#include "players/player.h"

const std::string curses_screen::up_key = "\033OA";
const std::string curses_screen::down_key = "\033OB";
const std::string curses_screen::right_key = "\033OC";
const std::string curses_screen::left_key = "\033OD";

struct curses_screen::screen_data {
    SCREEN* screen = nullptr;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    int key_writer = -1;
};

namespace {

// The constructor and the destructor both call this, so each screen starts from these values and
// leaves them behind when it closes.
void reset_console_settings() {
    cell_width = 13;
    cell_height = 6;
    action_area_height = 6;
    pause_mode = 0;
    show_board = true;
    show_ui = true;
}

chtype shown_at(int row, int column) { return mvwinch(curscr, row, column); }

}  // namespace

curses_screen::curses_screen() : data_(new screen_data()) {
    reset_console_settings();
    forget_console_windows();
    int pipe_ends[2];
    // If pipe fails, input stays null and key_writer stays -1, so neither type nor close_input has
    // an open end to use.
    if (pipe(pipe_ends) == 0) {
        data_->input = fdopen(pipe_ends[0], "r");
        data_->key_writer = pipe_ends[1];
    }
    // Anything written to this file is thrown away; what was drawn can be read only through
    // curscr.
    data_->output = std::fopen("/dev/null", "w");
    // The terminal type is named outright, so the result does not depend on the environment the
    // tests run in.
    data_->screen = newterm("xterm", data_->output, data_->input);
    set_term(data_->screen);
    main_window = stdscr;
    curses_active = true;
    ui_prepare_screen();
    // A read that finds no key gives up after 3000 ms, which is how a test that types too few keys
    // ends instead of hanging.
    wtimeout(main_window, 3000);
}

// The screen is ended and deleted before the files it reads and writes are closed.
curses_screen::~curses_screen() {
    forget_console_windows();
    endwin();
    delscreen(data_->screen);
    main_window = nullptr;
    curses_active = false;
    // A dice hook that a test installed is removed here, so the next screen does not inherit it.
    ui_input_dice_roll_hook = nullptr;
    // close_input may already have closed the write end and set it to -1; the check avoids closing
    // it twice.
    if (data_->key_writer >= 0)
        close(data_->key_writer);
    std::fclose(data_->input);
    std::fclose(data_->output);
    reset_console_settings();
    delete data_;
}

void curses_screen::type(const std::string& keys) {
    // The bytes wait in the pipe until curses reads them; the result is assigned only to silence
    // the unused-result warning.
    ssize_t written = write(data_->key_writer, keys.data(), keys.size());
    (void)written;
}

void curses_screen::close_input() {
    // With the write end closed, a read gets end of file once the queued bytes are used up.
    if (data_->key_writer >= 0)
        close(data_->key_writer);
    data_->key_writer = -1;
}

std::string curses_screen::text(int row, int column, int length) const {
    std::string out;
    for (int i = 0; i < length; ++i)
        out.push_back(static_cast<char>(shown_at(row, column + i) & A_CHARTEXT));
    return out;
}

std::string curses_screen::row(int row) const {
    std::string out = text(row, 0, COLS);
    // When the row is all blanks, find_last_not_of returns npos and npos + 1 wraps to 0, so the
    // whole row is erased and "" comes back.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

int curses_screen::pair(int row, int column) const { return static_cast<int>(PAIR_NUMBER(shown_at(row, column))); }

bool curses_screen::bold(int row, int column) const { return (shown_at(row, column) & A_BOLD) != 0; }

bool curses_screen::underlined(int row, int column) const { return (shown_at(row, column) & A_UNDERLINE) != 0; }

bool curses_screen::reversed(int row, int column) const { return (shown_at(row, column) & A_REVERSE) != 0; }

console_game::console_game() {
    game_state& game = table.game;
    // Silver takes the game's first spawn pool and Gold its second.
    table.silver.reserves = game.silver_reserves;
    table.silver.graveyard = game.silver_graveyard;
    table.silver.out_of_play = game.silver_out_of_play;
    table.silver.spawn_pool = game.spawn_pools[0];
    table.gold.reserves = game.gold_reserves;
    table.gold.graveyard = game.gold_graveyard;
    table.gold.out_of_play = game.gold_out_of_play;
    table.gold.spawn_pool = game.spawn_pools[1];
    // Silver plays as the computer, Gold as the person, as by default.
    table.silver.is_human = false;
    table.gold.is_human = true;
    cell_names = cell_zone_names();
}

piece* console_game::add_piece(player* owner, const std::string& name, const std::string& tag,
                               const std::string& zone_name) {
    piece* p = table.add_piece(owner, name, zone_name);
    p->tag = tag;
    p->is_creature = true;
    // The whole piece list is copied again after every add, so the console sees each new piece.
    console_pieces = table.game.all_pieces;
    return p;
}

namespace {

class menu_action : public action {
public:
    explicit menu_action(const std::string& text) : text_(text) {}
    std::string to_string() const override { return text_; }

private:
    std::string text_;
};

}  // namespace

action* make_menu_action(const std::string& text) {
    // The vector is static, so every action stays alive until the process ends; the pointers
    // handed out stay valid as the vector grows because each unique_ptr owns its own action.
    static std::vector<std::unique_ptr<action>> made;
    made.emplace_back(new menu_action(text));
    return made.back().get();
}

std::vector<action*> make_menu(const std::string& label, int count) {
    std::vector<action*> actions;
    // A count of zero or less gives an empty menu.
    for (int i = 0; i < count; ++i)
        actions.push_back(make_menu_action(label + std::to_string(i)));
    return actions;
}
