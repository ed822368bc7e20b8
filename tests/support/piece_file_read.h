#pragma once

// A piece file read as the program reads it, with what the reading printed
// on standard output and wrote to the log.

#include <memory>
#include <string>

#include "game/piece.h"

struct piece_file_read {
    std::unique_ptr<piece> p;
    std::string printed;
    std::string logged;
};

piece_file_read read_piece_file_capturing(const std::string& path);

// The path of a file under the test data's ability_pieces directory.
std::string ability_piece_path(const std::string& relative);

// Reads a file of the ability fixtures (a path under ability_pieces, e.g.
// "venom/viper.qpd") through the real loader, keeping what the reading
// printed off the test's output and handing it to printed when asked; the
// log goes where the test has it go. Null when the file cannot be read.
std::unique_ptr<piece> read_ability_piece_quietly(const std::string& relative, std::string* printed = nullptr);
