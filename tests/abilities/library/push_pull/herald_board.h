#pragma once

// The Dread Herald of the push fixture file on the combat board:
//
//   Silver  Dread Herald C3 (Frightwave, Lead), Squire C3 (cost 1)
//   Gold    Cheap C3 (cost 3), Dear C4 (cost 4), Corner A5 (cost 1),
//           Diag D4 (cost 2)
//
// all_pieces in that order; each d6 shows the next of the typed faces
// (6 when none is left). Every ability report is recorded.

#include <string>
#include <vector>

#include "journal/events/event_listener.h"
#include "support/ability_piece_board.h"

struct herald_board : ability_piece_board {
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* cheap = t.add_piece(&t.gold, "Cheap", "ZONE_C3");
    piece* dear = t.add_piece(&t.gold, "Dear", "ZONE_C4");
    piece* corner = t.add_piece(&t.gold, "Corner", "ZONE_A5");
    piece* diag = t.add_piece(&t.gold, "Diag", "ZONE_D4");
    std::vector<std::string> faces;
    // Every ability report, written as a line when it is heard.
    std::vector<std::string> heard;
    event_listener hearing;

    herald_board();

    // The reports heard, as ability_report_line writes them.
    std::vector<std::string> reports() const;
    // Moves the piece through the journal and commits the position.
    void relocate(piece* p, const std::string& zone_name);
};
