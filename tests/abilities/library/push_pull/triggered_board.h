#pragma once

// A fixture file's piece for Silver on the combat board, its triggered
// abilities left unbound until a test arms one. Each d6 shows the next of
// the typed faces (6 when none is left); every d6 roll and ability report
// is recorded as a line.

#include <string>
#include <vector>

#include "journal/events/event_listener.h"
#include "support/ability_piece_board.h"

class triggered_ability;

struct triggered_board : ability_piece_board {
    std::vector<std::string> faces;
    // Every d6 roll and ability report, written as a line when it is heard.
    std::vector<std::string> heard;
    event_listener hearing;

    triggered_board(const std::string& file, const std::string& cell);

    // Binds the triggered ability at the position to act for its owner's
    // controller and commits the position.
    triggered_ability* arm(std::size_t position);
    // Raises the event for every listener and commits; answers the frame
    // the raising opened.
    int raise(int event_id);
    // The lines heard, as ability_report_line writes them.
    std::vector<std::string> lines() const;
    // Moves the piece through the journal and commits the position.
    void relocate(piece* p, const std::string& zone_name);
};
