#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

class action;
class piece;

// A curses screen of the console's size (44 x 91) made inside the test
// process: what the console draws is kept in curses' image of the terminal,
// where the test reads it back, and keys come from a pipe the test writes
// to. Each object makes a fresh screen and console state; the console's
// settings go back to their defaults. A read that finds no key waits at
// most a few seconds and then counts as the end of input, so a test that
// types too few keys fails instead of hanging.
class curses_screen {
public:
    curses_screen();
    ~curses_screen();
    curses_screen(const curses_screen&) = delete;
    curses_screen& operator=(const curses_screen&) = delete;

    // Queues keys for the console to read. Arrow keys as the terminal sends
    // them: up_key, down_key, left_key, right_key.
    void type(const std::string& keys);
    // Ends the keyboard input: once the queued keys are read, every read
    // fails.
    void close_input();

    // The characters shown at (row, column), length of them.
    std::string text(int row, int column, int length) const;
    // The whole row, trailing blanks removed.
    std::string row(int row) const;
    // The colour pair and the attributes shown at (row, column).
    int pair(int row, int column) const;
    bool bold(int row, int column) const;
    bool underlined(int row, int column) const;
    bool reversed(int row, int column) const;

    static const std::string up_key;
    static const std::string down_key;
    static const std::string left_key;
    static const std::string right_key;

private:
    struct screen_data;
    screen_data* data_;
};

// A test game on a console screen: both players have their three zones and
// spawn pools, and the console knows the game's pieces.
struct console_game {
    curses_screen screen;
    test_game table;

    console_game();
    // A piece with a one-letter tag, standing in the named zone.
    piece* add_piece(player* owner, const std::string& name, const std::string& tag, const std::string& zone_name);
};

// An action that shows a fixed text in the menu.
action* make_menu_action(const std::string& text);
// count menu actions that show the label and their number: "<label>0",
// "<label>1", ...
std::vector<action*> make_menu(const std::string& label, int count);
