#pragma once

#include <string>
#include <vector>

// The console's drawing routines. Every routine that changes what is shown
// ends by bringing the terminal up to date.

typedef struct _win_st WINDOW;
class action;
class game_state;
class piece;
class player;

// The fixed size of the console's screen, whatever the terminal's (with -U a
// lower terminal that has the room the screen needs keeps its own rows).
const int screen_rows = 44;
const int screen_columns = 91;

// Redraws the whole screen: the board, both player panels, the info window
// (status row and the shown event line) and the action area. The actions are
// offered as a numbered menu; the caption (the choosing player's name, or
// empty) begins the prompt. With no actions no menu or prompt is drawn, and
// repaint_all then has the whole terminal repainted. While the terminal is
// smaller than the screen needs, it first shows why and waits
// (ui_make_room).
void ui_draw_screen(game_state* game, const std::vector<action*>& actions, bool repaint_all,
                    const std::string& caption);

// Draws the screen without actions when the terminal has room for it, and
// does nothing otherwise (no wait): the end screen, and without the UI (-u)
// the screen each game event redraws.
void ui_draw_screen_if_room(game_state* game);

// The row of main_window where the action area begins: under the board and
// the info window, or with -U under a single cell height and the five rows
// the info window would take.
int ui_action_area_row();

// The row of main_window that holds the prompt (and the pause message): one
// empty row under the action area.
int ui_prompt_row();

// The room the screen needs for what it draws: the whole fixed screen with
// the board; with -U the rows down to the prompt row, across the screen's
// width.
void ui_screen_room(int* rows, int* columns);

// The terminal's real size as the system reports it for terminal_size_fd;
// false when that is not known (then the screen is taken to fit).
bool ui_terminal_size(int* rows, int* columns);

// Whether the terminal has the room the screen needs (ui_screen_room), or
// its size is not known.
bool ui_terminal_has_room();

// The plain message shown instead of the screen on a smaller terminal,
// naming both sizes.
std::string ui_too_small_message(int rows, int columns);

// Gives curses the screen's fixed size when the terminal has room for it
// (with -U a terminal lower than the screen keeps its own rows); a smaller
// terminal keeps its own size, so that the message fits it.
void ui_set_screen_size();

// Before a draw: while the terminal is smaller than the room the screen
// needs, shows the message and waits for keys, a resize among them, until it
// is large enough (the keys are dropped; a termination signal or the end of
// the keyboard ends the program as ever). When the terminal's size has
// changed and it fits, the windows are made afresh and the next update
// repaints the whole terminal.
void ui_make_room();

// Writes the text at (row, column) of the window as the screen shows it
// (screen_text), cut between characters to at most the columns; the whole
// text when the columns are negative, nothing when they are 0.
void ui_put_text(WINDOW* window, int row, int column, const std::string& text, int columns = -1);

// The width of the event row: the info window's inside.
int ui_event_row_width();

// How an event line shows in an event row of the width: the line itself when
// it fits, otherwise parts broken at blanks, read one after the other with
// the left and right arrows. Every part but the last leaves the row's last
// column for the mark that more follows, every part but the first leaves
// its first column for the mark that some came before.
std::vector<std::string> ui_event_line_parts(const std::string& line, int width);

// The number of parts the event line at the index shows in; 1 for an index
// outside the event lines.
int ui_event_line_part_count(int index);

// Draws the numbered action list on the main window from the given row, in
// at most action_area_height rows, from action_scroll on (clamped here so
// that the list's end fills the area), with a scroll marker when not every
// action is shown. An entry too long for its row goes on in the rows below,
// broken at blanks, so that it shows whole. Returns the number of actions
// shown.
int ui_draw_action_list(game_state* game, const std::vector<action*>& actions, const std::string& caption,
                        int column, int row);

// Draws the panel of a player into the window held in the slot, making the
// window (height x width at row 0 and the column) when the slot is empty.
void ui_draw_player_panel(WINDOW** slot, game_state* game, player* who, int column, int width, int height);

// The conquest points the player would score for the cells its pieces hold
// now, with the player's bonus conquest.
int ui_panel_conquest_value(game_state* game, player* who);

// Draws the pieces' tags in two-column slots from (row, column) of the
// window, in ascending order of the pieces' stable index (the caller's list
// keeps its order), wrapping to the next row when width is used up. Centred
// when asked and the tags take less than the width.
void ui_draw_piece_tags(int row, int column, int width, const std::vector<piece*>& pieces, WINDOW* window,
                        bool centre);

// The attribute of a piece's tag: by its aspect costs (one aspect, several,
// none), in the selected variant when asked; underlined for a location.
int ui_piece_tag_attribute(const piece* p, bool selected);

// The selected piece's description in the status row: name, cost, and for a
// location " <Location>", for a creature its stored power, defense and life.
std::string ui_piece_description(const piece* p);

// Draws the detail window of the piece over the board and shows it at once;
// the caller deletes the window. The window is kept within the screen's
// width (a long name cuts it there) and its rows (with -U the screen may be
// lower than the window); null when it does not fit even so (a cell height
// or action area too tall for the screen).
WINDOW* ui_draw_piece_details(game_state* game, piece* p);

// Sets up curses once it has started, on main_window: colour, the fixed
// 44 x 91 screen (when the terminal has room for it), keypad and cbreak
// modes, the colour pairs and attributes, and a first cleared screen.
void ui_prepare_screen();
