#pragma once

#include <cstdio>

// The game log: one plain line per message, flushed at once.

// The open log file, or null while none is open (lines then go to standard
// output).
extern std::FILE* log_file;

// While true, log_line writes nothing at all.
extern bool log_quiet;

// Writes the text (up to its first NUL) and a newline to the log file and
// flushes it, or to standard output while no log file is open.
void log_line(const char* text);
