#pragma once

// Reads the command line into the run options, the console settings and the
// rules, evaluation and pieces file names; prints the usage text and the
// version; runs the piece listings; and checks that both warband files open.
//
// False: stop with exit code 22 (an invalid value, a warband file problem, -H
// or -V). True with *run_game cleared: a piece listing ran, stop with exit
// code 0. True with *run_game still set: start the game.
bool parse_args(int argc, char** argv, bool* run_game);

// Prints the usage text, showing the current values of the settings. The
// message, when not null, is printed first between empty lines.
void print_usage(const char* program, const char* message);
