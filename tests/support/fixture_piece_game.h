#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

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

// What a whole seeded game of the ability test pieces came to: the lines a
// recorder heard, the state dump at the end, and whether the game is over.
struct played_fixture_game {
    std::vector<std::string> lines;
    std::string dump;
    bool over = false;
};

// Sets up a seeded game of the ability test pieces from the two warband
// texts and has random choosers (seeded seed * 2 + 1 for Silver and
// seed * 2 + 2 for Gold; with avoid_undo they never take a move back) play
// it to its end while the events of the ids are recorded. A game that
// cannot be set up fails the test and comes back empty.
played_fixture_game play_fixture_piece_game(const std::string& silver_warband, const std::string& gold_warband,
                                            int seed, std::initializer_list<int> ids, bool avoid_undo = false);
