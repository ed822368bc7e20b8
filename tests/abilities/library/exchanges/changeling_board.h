#pragma once

// The Changeling of the exchange fixture file on the combat board:
//
//   Silver  Changeling C3, Knight C3, Page in reserves
//   Gold    Brute D4, Ogre C3, Tower C3 (a location)
//
// all_pieces in that order; both players are human. Changeling's activated
// abilities are Swap (two creatures, may), Twin Step (itself with an enemy,
// filed as a twin) and Shuffle (the pieces of two cells, may); its
// triggered Trade Places (itself with an enemy, may) is left unbound. Every
// ability report is recorded.

#include <string>
#include <vector>

#include "journal/events/event_listener.h"
#include "support/ability_piece_board.h"

struct changeling_board : ability_piece_board {
    piece* knight = t.add_piece(&t.silver, "Knight", "ZONE_C3");
    piece* page = t.add_piece(&t.silver, "Page", "ZONE_SILVER_RESERVES");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_D4");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_C3");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_C3");

    // Every ability report, written as a line when it is heard.
    std::vector<std::string> heard;
    event_listener hearing;

    changeling_board();

    // The reports heard, as ability_report_line writes them.
    std::vector<std::string> reports() const;
    // The cell or zone name a piece stands in.
    std::string where(const piece* p) const;
};
