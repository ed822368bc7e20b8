#pragma once

#include <memory>
#include <string>

#include "support/warband_text_game.h"

class game_state;
class piece;
class zone;

// A game set up as the program sets one up, from a directory of test piece
// files and two warband texts (one piece name a line, "% ZONE_*" for a
// starting zone): the pieces and their abilities are read by the real
// loader and bound by the warband loading. Both sides are computer players;
// the game is seeded before setup and nothing has been played yet.
struct fixture_piece_game : warband_text_game {
    fixture_piece_game(const std::string& directory, const std::string& silver_warband,
                       const std::string& gold_warband, int seed = 1);
    ~fixture_piece_game();

    // The nth piece (from 0, in the game's piece order) with the name; the
    // test fails and null comes back when there is none.
    piece* find(const std::string& name, int nth = 0) const;
    // The zone of a name, "C3" or "ZONE_GOLD_RESERVES".
    zone* at(const std::string& name) const;
    // Moves the piece there through the journal, as a rule would.
    void move(piece* p, const std::string& zone_name);
};
