#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The game log: one plain line per message, flushed at once. Until a log
// file is open (or when it could not be opened) the lines go to standard
// output. Writing, closing and ending the log are serialised, so that one
// thread never closes the log while another writes it.

// The open log file, or null while none is open (lines then go to standard
// output).
extern std::FILE* log_file;

// The name last given to open_log.
extern std::string log_file_name;

// open_log has already tried to open a file, whether or not that worked.
extern bool log_opened;

// While true, log_line writes nothing at all.
extern bool log_quiet;

// Stores the name and, on the first call only, opens the file as mode "w+"
// would (created when missing, emptied when it exists). Only a regular file
// is taken: a directory, a device or a pipe is refused before anything is
// written to it. A failure is reported once on standard output, naming the
// file, and the lines keep going there. Answers whether a log file is open.
bool open_log(const std::string& file_name);

// Writes the text (up to its first NUL) and a newline to the log file and
// flushes it, or to standard output while no log file is open. The text is
// written as data, never used as a format.
void log_line(const char* text);
void log_line(const std::string& text);

// Flushes and closes the log file; later lines go to standard output.
void close_log();

// Flushes and closes the log file for good, as the process ends: later
// lines, from whatever thread, are written nowhere.
void end_log();

// Writes the lines to the log file, one after another with no line of
// another thread between them, and then ends the log as end_log does. With
// no log file open the lines are written nowhere.
void end_log_with(const std::vector<std::string>& last_lines);

// True while the console's full screen owns the terminal: the console sets
// it when its screen starts and clears it when it gives the terminal back.
extern bool screen_owns_terminal;

// A notice about the game's files and rules, such as a configuration or
// piece file that could not be read as expected, or an ability that cannot
// be copied. It is printed on standard output as formatted; while the screen
// owns the terminal and a log file is open it goes to the log instead (as
// one line, its final newline dropped), from play and searches alike, so
// that it does not spoil the screen.
void notice_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While true, notice_printf prints, logs and keeps nothing. The worker
// game-state copies read the same piece files as the main game, whose own
// reading has already reported what is wrong with them.
extern bool notices_quiet;

// A log line the person at the terminal sees too: always written with
// log_line, and also printed on standard output unless the screen owns the
// terminal and a log file is open.
void log_and_notice_line(const std::string& text);

// A line for the person at the terminal only: printed on standard output
// unless the screen owns the terminal (the log does not get it).
void terminal_notice_line(const std::string& text);

// While true (the console's screen holds the terminal during start-up),
// every notice above is also kept, each distinct line once and at most
// kept_notice_limit of them, so that a start-up that fails can show them
// after the terminal is given back.
extern bool keep_notices;
const int kept_notice_limit = 100;

// Prints the kept notices on standard output, oldest first, and forgets
// them.
void print_kept_notices();

// Forgets the kept notices and keeps no more.
void stop_keeping_notices();

// The moment at which a lasting rule ends, for ability and effect texts:
// "the end of this combat", "... turn", "... phase", or "UNKNOWN EVENT ID".
std::string event_end_phrase(int event_id);
// The same phrase as a constant text, for texts built without allocating.
const char* event_end_phrase_text(int event_id);
