#pragma once

#include <memory>
#include <string>
#include <vector>

#include "conditions/condition.h"
#include "support/test_abilities.h"
#include "support/test_game.h"

class ability;
class condition;
class piece;
class zone;

// A small hand-set board for the tests of conditions and calculations: a
// test game with Silver's portal in C1 and Gold's in C5, and fifteen pieces,
// creatures unless marked, listed (and so in all_pieces) in this order:
//
//   Silver  Seer C3, Squire C3, Beacon C3 (location), Scout C4, Raider C5,
//           Recruit in reserves, Fallen in the graveyard, Exile out of play
//   Gold    Bastion C3 (location), Sentry C5, Brute D4, Stalker E3,
//           Lurker in reserves, Ghoul in the graveyard, Banished out of play
//
// So Seer shares its cell with an ally, a friendly and an enemy location
// (unengaged); Raider and Sentry engage each other in Gold's portal; Scout
// is adjacent to Seer, Brute diagonal, Stalker at the end of Seer's row.
// Every piece has its printed defaults (power 0, defense 1, life 1, spawn
// cost 1); tests set what they need. Seer carries seer_ability, a plain
// activated ability acting for Silver, with no context piece or zone.
// Pieces are placed directly, without the journal, as a starting position.
// The type ids of a list's conditions, in list order.
inline std::vector<int> types_of(const condition_list& list) {
    std::vector<int> types;
    for (const condition* c : list) types.push_back(c->type_id);
    return types;
}

// The board's piece names by side, in all_pieces order.
inline const std::vector<std::string> silver_pieces = {"Seer", "Squire", "Beacon", "Scout", "Raider", "Recruit", "Fallen", "Exile"};
inline const std::vector<std::string> gold_pieces = {"Bastion", "Sentry", "Brute", "Stalker", "Lurker", "Ghoul", "Banished"};

struct condition_board {
    test_game t;
    game_state& game = t.game;
    player& silver = t.silver;
    player& gold = t.gold;

    piece* seer = t.add_piece(&t.silver, "Seer", "ZONE_C3");
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* beacon = t.add_piece(&t.silver, "Beacon", "ZONE_C3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_C4");
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C5");
    piece* recruit = t.add_piece(&t.silver, "Recruit", "ZONE_SILVER_RESERVES");
    piece* fallen = t.add_piece(&t.silver, "Fallen", "ZONE_SILVER_GRAVEYARD");
    piece* exile = t.add_piece(&t.silver, "Exile", "ZONE_SILVER_OUT_OF_PLAY");
    piece* bastion = t.add_piece(&t.gold, "Bastion", "ZONE_C3");
    piece* sentry = t.add_piece(&t.gold, "Sentry", "ZONE_C5");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_D4");
    piece* stalker = t.add_piece(&t.gold, "Stalker", "ZONE_E3");
    piece* lurker = t.add_piece(&t.gold, "Lurker", "ZONE_GOLD_RESERVES");
    piece* ghoul = t.add_piece(&t.gold, "Ghoul", "ZONE_GOLD_GRAVEYARD");
    piece* banished = t.add_piece(&t.gold, "Banished", "ZONE_GOLD_OUT_OF_PLAY");

    test_activated_ability seer_ability;

    condition_board();

    // The zone of a name, "C3" or "ZONE_GOLD_GRAVEYARD".
    zone* at(const std::string& name);
    // Moves a piece to another zone, directly (no journal), keeping the
    // zones' piece lists right.
    void move(piece* p, const std::string& zone_name);
    void move(piece* p, zone* to);
    // A further plain activated ability of the piece, acting for the piece's
    // controller; the board keeps it.
    test_activated_ability* ability_of(piece* owner);
    // The names of the pieces (in all_pieces order) that the condition
    // accepts with the ability.
    std::vector<std::string> passing(condition& c, ability* source);
    // The names of all the pieces, in all_pieces order.
    std::vector<std::string> all_names() const;
    // The names of the zones ("Silver Reserves", "A1"), in id order, that
    // the zone condition accepts with these arguments.
    std::vector<std::string> passing_zones(condition& c, ability* source, piece* reference, piece* subject,
                                           player* pl);

private:
    std::vector<std::unique_ptr<test_activated_ability>> abilities_;
};
