#pragma once

// A piece read from a test piece file and seated in a test game as game
// setup seats a warband piece: owned and controlled by the side, standing in
// the named zone, last in the game's piece list, every ability acting for
// the side and bound, and its static abilities enabled when it starts on a
// cell. The game keeps the piece. What the reading printed is returned.

#include <string>

#include "support/piece_file_read.h"

class piece;
class player;
struct test_game;

piece* seat_piece_file(test_game& t, const std::string& path, player* side, const std::string& zone_name,
                       std::string* printed = nullptr);
