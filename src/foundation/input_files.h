#pragma once

#include <cstddef>
#include <string>

// Every file the program reads (rules and evaluation files, piece files,
// warband files) goes through these readers. They take only a regular file
// of at most max_input_file_bytes: a directory, a device, a pipe or an
// endless file is refused at once rather than read for ever, and a huge file
// is refused before any of it is held in memory. Opening never waits on a
// pipe without a writer.

// The largest file any reader takes. The largest file the game needs is a
// piece file of a few kilobytes.
const std::size_t max_input_file_bytes = 1024 * 1024;

// Reads the whole file into text. False, with text empty and reason set to
// a short description ("No such file or directory", "not a regular file",
// "larger than 1048576 bytes"), when the file cannot be taken. When opened
// is given it tells whether the file did open, so that a refused kind or
// size can be told from a file that is missing or unreadable.
bool read_input_file(const std::string& path, std::string& text, std::string& reason, bool* opened = nullptr);

// Checks, without reading it, that the file opens for reading and is a
// regular file of at most max_input_file_bytes; false with the reason (and
// opened, as above) when it is not.
bool input_file_usable(const std::string& path, std::string& reason, bool* opened = nullptr);
