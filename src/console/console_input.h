#pragma once

#include <string>
#include <vector>

// The console's keyboard: the human chooser, the keys that browse the
// screen, the pause prompt, the event hook and the typed dice.

typedef struct _win_st WINDOW;
class action;
class game_state;
class piece;

// How often an interrupted read is tried again before the keyboard counts as
// gone.
const int interrupted_read_retries = 64;

// Reads one key from the window. When the keyboard is gone (end of input,
// the terminal closed) it throws console_input_closed instead of answering
// the same error for ever.
int ui_read_key(WINDOW* window);

// Runs the numbered menu until the user types a valid number and Enter, and
// answers that action of the list.
action* ui_choose_action(const std::string& caption, game_state* game, const std::vector<action*>& actions);

// Reacts to one key that is not part of a typed number: a piece tag selects
// the piece; Tab opens the selected piece's details; the up and down arrows
// scroll the menu; the left and right arrows step through the event lines
// and the parts of a line too long for its row (ui_step_event_row); space
// repaints the screen. The caller redraws afterwards.
void ui_handle_key(game_state* game, int key, const std::vector<action*>& actions, const std::string& caption);

// Moves the shown event line one older (-1) or newer (+1), skipping the
// lines that announce a computer opponent's thinking; the new line shows
// from its first part.
void ui_step_event_line(int step);

// Moves the event row one part older (-1) or newer (+1): within a line too
// long for the row first, then to the next line (ui_step_event_line), which
// shows from its first part going newer and from its last going older.
void ui_step_event_row(int step);

// The first of the console's pieces whose tag is the one character; null
// when none.
piece* ui_find_piece_by_tag(char c);

// Selects the piece with that tag; false (and the selection unchanged) when
// no piece has it.
bool ui_select_piece_by_tag(char c);

// The console's event hook: keeps the event's text as an event line, the
// faces of an attack roll for the status row, pauses after a computer
// opponent's piece moves when asked to, and redraws.
void ui_on_game_event(int event_id, game_state* game, const std::string& text, void* data);

// Shows the message on the prompt row and waits for the space bar; other
// keys browse the screen meanwhile.
void ui_show_message_and_wait(game_state* game, const std::string& message);

// Asks the user in a box for the result of rolling count real dice, until
// the typed line is a roll the dice can show (typed_roll_accepted): exactly
// count characters, each one of the one-character faces, or for one die one
// of its values as written, so that a value of 12 is typed whole.
std::string ui_input_dice_roll(game_state* game, std::string player_name, const std::vector<std::string>& faces,
                               int count);

// The title of the dice box: "Roll 2 attack dice" for the attack die (its
// fourth face is "B"), "Roll 1 initiative die" for a numbered die.
std::string ui_dice_box_title(const std::vector<std::string>& faces, int count);

// Where the dice box stands and how wide it is: wide enough for the title,
// the prompt with an answer of answer_length characters, and twice the name;
// centred over the board and kept on the screen.
void ui_dice_box_place(const std::string& player_name, const std::string& title, const std::string& prompt,
                       int answer_length, int* row, int* column, int* width);
