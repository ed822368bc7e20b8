#pragma once

#include <string>
#include <vector>

#include "turns/action_chooser.h"

class action;
class game_state;
struct played_score;

// The fixed set of operations through which the program entry reaches the
// front end. The curses console is the one front end; it implements every
// hook below.

// Called first of all by main, before anything else happens.
void ui_pre_init(int argc, char** argv);

// Called by the option parser before it parses. A front end may ask for a
// launch with the default options by setting *launch_with_defaults.
bool ui_pre_parse(int argc, char** argv, bool* launch_with_defaults);

// The front end's own getopt-style option letters, appended to the main
// option string.
std::string ui_option_string();

// Takes one option letter that the main parser does not handle itself; the
// argument is null for letters without one. False when the front end does
// not take the letter either. When the letter is the front end's but its
// value is out of range, the value is stored, invalid_message names the
// option and its range, and the caller refuses the command line.
bool ui_handle_option(char letter, const char* argument, std::string& invalid_message);

// Checks the front end's options together once all of them are read: false,
// with invalid_message naming an option and the values that would do, when
// they cannot be used together.
bool ui_check_options(std::string& invalid_message);

// Prints the front end's lines of the usage text.
void ui_print_usage();

// Starts the front end once the log is open.
void ui_startup(int argc, char** argv);

// The front end's name, shown in the start banner.
std::string ui_name();

// The chooser callbacks that game creation installs for a human Silver or
// Gold side: the person picks one of the actions at the keyboard. The worker
// lists and the context are not used.
action* ui_silver_choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists* worker_actions,
                                void* context);
action* ui_gold_choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists* worker_actions,
                              void* context);

// Adds a line to the front end's list of event lines.
void ui_add_event_line(const std::string& line);

// Prepares the front end for the game that main is about to run.
void ui_init_game(game_state* game);

// Runs the game to its end; the result is the program's exit code.
int ui_run_game(game_state* game);

// The end screen: the final position, and the event lines and the winner
// written to the log; then curses ends.
void ui_game_over(game_state* game);

// For a game that a termination signal stops, with the console held: the
// lines the end screen would have written to the log for the score (a
// heading, the event lines, and the winner when there is one); none when
// the end screen is not shown (-u) or has written them already.
std::vector<std::string> ui_stopped_game_log_lines(const played_score& score);

// Stops the front end before the program exits.
void ui_shutdown();
