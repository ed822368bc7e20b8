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
