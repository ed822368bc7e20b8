#pragma once

#include <string>

// The directory whose subdirectories hold the piece definition files; a
// relative name is taken from the working directory. The command line may
// replace it before the main game state scans it.
extern std::string piece_directory;
