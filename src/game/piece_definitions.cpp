#include "game/piece_definitions.h"

std::string piece_directory = "pieces";
