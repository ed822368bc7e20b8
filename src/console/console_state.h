#pragma once

#include <string>
#include <vector>

#include "journal/events/event_listener.h"

// The console's program-wide state. It belongs to the console alone and is
// used only from the main thread (and from the termination handling, which
// ends the process).
//
// curses.h is deliberately not included here: its function-like macros
// (clear, erase, move, refresh, ...) would rewrite ordinary member calls in
// every file that includes this header.

typedef struct _win_st WINDOW;
class action;
class piece;
struct cell_view;

// Curses has been started (set once, never cleared).
extern bool curses_active;

// The whole-screen window that curses returned at start. It holds the
// action area and the prompt.
extern WINDOW* main_window;

// The piece that the user has highlighted while browsing the screen.
extern piece* selected_piece;

// One record per board cell, by screen row (0 at the top, number 5) and
// screen column (0 at the left, letter A); made on the first draw.
extern cell_view* cell_views[5][5];

// The two player panels and the info window under the board; made on their
// first draw and kept for the rest of the program. Null while not made, and
// also when they do not fit on the screen.
extern WINDOW* silver_panel_window;
extern WINDOW* gold_panel_window;
extern WINDOW* info_window;

// The 25 cell zone names "ZONE_A1" .. "ZONE_E5", A1, B1, .. E1, A2 .. E5.
extern std::vector<std::string> cell_names;

// The game's event lines, oldest first; never trimmed.
extern std::vector<std::string> event_lines;
// The index of the event line shown in the event row.
extern int shown_event_line;
// Which part of that line the row shows, when the line is too long for it
// (ui_event_line_parts); 0 for a line that fits.
extern int shown_event_part;

// The index of the first action shown in the action area.
extern int action_scroll;

// The texts of the turn status row: both initiative values and the faces of
// the last attack roll, joined by ",".
extern std::string silver_initiative_text;
extern std::string gold_initiative_text;
extern std::string attack_roll_text;

// 80 spaces, written over a row to clear it.
extern const std::string blank_line;

// Always empty: drawing with it shows the screen without an action menu.
extern const std::vector<action*> no_actions;

// A copy of the game's pieces, in which key presses look up piece tags.
extern std::vector<piece*> console_pieces;

// The console's listener of game events, registered with the main game.
extern event_listener event_hook;

// Screen attributes: a colour pair, with bold where it is wanted. They are
// set when curses starts.
extern int attr_cell_name;
extern int attr_valor;
extern int attr_fear;
extern int attr_passion;
extern int attr_madness;
extern int attr_multi_aspect;
extern int attr_no_aspect;
extern int attr_valor_selected;
extern int attr_fear_selected;
extern int attr_passion_selected;
extern int attr_madness_selected;
extern int attr_multi_aspect_selected;
extern int attr_no_aspect_selected;
extern int attr_portal_cell_name;
extern int attr_silver_initiative;
extern int attr_gold_initiative;
extern int attr_attack_roll;
extern int attr_silver_title;
extern int attr_gold_title;

// The descriptor whose terminal size the screen is checked against: the
// terminal curses writes to; -1 (when curses writes elsewhere, as in tests)
// leaves the size unchecked.
extern int terminal_size_fd;

// The descriptor curses reads keys from, waited on while the console is let
// go between keys; -1 (when unknown, as in tests) waits inside curses with
// the console held.
extern int terminal_input_fd;

// Ends curses (echo back on) when it was started and is not ended already.
// Safe to call on every way out of the program.
void restore_terminal();

// Deletes the board, panel and info windows and empties the console's
// per-game state (event lines, selection, scroll, status texts, pieces), so
// that the next draw starts afresh. For tests that draw several games in
// one process; the program itself draws one game.
void forget_console_windows();

// Deletes the board, panel and info windows only, so that the next draw
// makes them afresh at their places; the console's other state stays.
void delete_console_windows();
