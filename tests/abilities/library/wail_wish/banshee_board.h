#pragma once

// The Banshee of the Wail and Wish fixture file on the combat board:
//
//   Silver  Banshee C3 (spawn cost 4), Knight C3 (4), Squire C3 (3),
//           Scout C4 (5), Page in reserves (3)
//   Gold    Brute B2 (3), Tower B2 (a location of spawn cost 3), Ogre D4 (5)
//
// all_pieces in that order. Banshee's abilities (Wail, Wish) act for
// Silver. Each d6 shows the next of the typed faces. The blade abilities
// of Knight (Cleave: one blade; Rend: multiblade, outside combat; Crush:
// two blades), Squire (Jab: one blade; Lunge: multiblade), Scout (Poke: one
// blade) and Brute (Bash: one blade) end in one step. Every information
// line, d6 roll and ability report is recorded as a line: the id, the text
// and, for a report, the type id and the names of its targets.

#include <memory>
#include <string>
#include <vector>

#include "journal/events/event_listener.h"
#include "support/ability_piece_board.h"
#include "support/test_abilities.h"

class wail;
class wish;

struct banshee_board : ability_piece_board {
    piece* knight = t.add_piece(&t.silver, "Knight", "ZONE_C3");
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_C4");
    piece* page = t.add_piece(&t.silver, "Page", "ZONE_SILVER_RESERVES");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_B2");
    piece* tower = t.add_piece(&t.gold, "Tower", "ZONE_B2");
    piece* ogre = t.add_piece(&t.gold, "Ogre", "ZONE_D4");
    std::vector<std::unique_ptr<test_activated_ability>> blades;
    test_activated_ability* cleave;
    test_activated_ability* rend;
    test_activated_ability* crush;
    test_activated_ability* jab;
    test_activated_ability* lunge;
    test_activated_ability* poke;
    test_activated_ability* bash;
    std::vector<std::string> faces;
    std::vector<std::string> heard;
    event_listener hearing;

    banshee_board();
    ~banshee_board() override;

    wail* the_wail();
    wish* the_wish();

private:
    test_activated_ability* blade(piece* p, const std::string& name, int type, int cost);
};
