#pragma once

#include <string>
#include <vector>

// The console's program-wide state. It belongs to the console alone and is
// used only from the main thread (and from the termination handling, which
// ends the process).
//
// curses.h is deliberately not included here: its function-like macros
// (clear, erase, move, refresh, ...) would rewrite ordinary member calls in
// every file that includes this header.

typedef struct _win_st WINDOW;
class piece;

// Curses has been started (set once, never cleared).
extern bool curses_active;

// The whole-screen window that curses returned at start.
extern WINDOW* main_window;

// The piece that the user has highlighted while browsing the screen.
extern piece* selected_piece;

// The game's event lines, oldest first.
extern std::vector<std::string> event_lines;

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

// Ends curses (echo back on) when it was started and is not ended already.
// Safe to call on every way out of the program.
void restore_terminal();
