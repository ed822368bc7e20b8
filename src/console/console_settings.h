#pragma once

// The console's own settings, set by its command-line options while they are
// parsed and unchanged afterwards.

extern int cell_width;          // -w, 13: width of a board cell in columns
extern int cell_height;         // -h, 6: height of a board cell in rows
extern int action_area_height;  // -a, 6: rows of the action area
// -v, 0: 0 never pauses; any other value pauses after each move of a piece
// that a computer player controls.
extern int pause_mode;
extern bool show_board;         // -U clears it: the screen draws the board
// -u clears it: the end screen is shown after the game, and the termination
// handler ends curses.
extern bool show_ui;
