#pragma once

// The Viper of the venom fixture file on the combat board, its abilities
// bound:
//
//   Silver  Viper C3 (spawn cost 3), Squire C3 (spawn cost 2)
//   Gold    Brute C3 (spawn cost 3), Tower C3 (a location), Sentry B3
//           (spawn cost 2), Lurker in reserves (spawn cost 1)
//
// all_pieces in that order. Viper's abilities (Sting, Venom Cloud 2, Spray)
// act for Silver. Every information line, counter assignment and ability
// report is recorded as a line: the id, the text and, for a report, the
// type id and the names of its targets.

#include <string>
#include <vector>

#include "journal/events/event_listener.h"
#include "support/ability_piece_board.h"

class venom;
class venom_cloud;
class venom_multiple;

struct venom_board : ability_piece_board {
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_C3");
    piece* sentry = t.add_piece(&t.gold, "Sentry", "ZONE_B3");
    piece* lurker = t.add_piece(&t.gold, "Lurker", "ZONE_GOLD_RESERVES");
    std::vector<std::string> heard;
    event_listener hearing;

    // With bind false, Viper's abilities are left unbound.
    explicit venom_board(bool bind = true);

    venom* sting();
    venom_cloud* cloud();
    venom_multiple* spray();
    int points(piece* p);
};
