#pragma once

// The Marksman of the special-attack fixture file, loaded by the real
// loader and set on the combat board with allies and enemies around it:
//
//   Silver  Marksman C3 (power 2), Squire C3 (power 2), Scout C4 (power 4),
//           Recruit in reserves (power 9)
//   Gold    Brute C3 (defense 2), Sentry B3 (defense 3), Ant, Bee, Cat, Dog
//           and Eel D4, Fox and Gnu E5, Lurker in reserves
//
// all_pieces in that order; every piece a creature. Marksman's abilities
// act for Silver, whose first action phase it is in a started game; both
// sides type their dice, each die a miss unless a test says otherwise. The
// ability reports (EVENT_ID_ABILITY_RESOLVED), the dice counts of attacks
// and the ends of attacks are recorded. The position is committed.

#include <string>
#include <vector>

#include "support/ability_piece_board.h"

class action;
class action_special_attack;
class activated_ability;
class piece;
class special_attack_multiple;
class special_attack_multiple_chosen_cell;
class special_attack_single_activated;
class special_attack_single_piece_attribute;
class special_attack_single_triggered;

// The fixture file of the special attacks.
std::string marksman_file();

struct marksman_board : ability_piece_board {
    piece* marksman = owner;
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_C4");
    piece* recruit = t.add_piece(&t.silver, "Recruit", "ZONE_SILVER_RESERVES");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    piece* sentry = t.add_piece(&t.gold, "Sentry", "ZONE_B3");
    piece* ant = t.add_piece(&t.gold, "Ant", "ZONE_D4");
    piece* bee = t.add_piece(&t.gold, "Bee", "ZONE_D4");
    piece* cat = t.add_piece(&t.gold, "Cat", "ZONE_D4");
    piece* dog = t.add_piece(&t.gold, "Dog", "ZONE_D4");
    piece* eel = t.add_piece(&t.gold, "Eel", "ZONE_D4");
    piece* fox = t.add_piece(&t.gold, "Fox", "ZONE_E5");
    piece* gnu = t.add_piece(&t.gold, "Gnu", "ZONE_E5");
    piece* lurker = t.add_piece(&t.gold, "Lurker", "ZONE_GOLD_RESERVES");
    // The faces each typed die shows.
    char face = 'M';

    marksman_board();

    // Marksman's abilities in file order.
    special_attack_single_activated* snipe();
    special_attack_single_activated* challenge();
    special_attack_single_activated* hex();
    special_attack_multiple* volley();
    special_attack_single_piece_attribute* measure();
    special_attack_multiple_chosen_cell* barrage();
    special_attack_single_triggered* retort();

    // Plays on while a single action other than a new special attack is
    // offered; answers the special attacks of the offer it stops at.
    std::vector<action_special_attack*> next_attacks();
};
