#pragma once

// The Skirmisher of the keyword-attack fixture file, loaded by the real
// loader and set on the combat board with allies and enemies around it:
//
//   Silver  Skirmisher C3, Squire C3 (power 2), Scout D4 (power 4)
//   Gold    Brute C3 (defense 2), Sentry B3 (defense 3), Ant and Bee D4,
//           Cat C2 (beside C3), Dog D2 (diagonal to C3), Eel E5, each
//           defense 1; Lurker in reserves
//
// all_pieces in that order; every piece a creature. The abilities act for
// Silver, whose first action phase it is in a started game; the triggered
// ones are bound only when a test asks. Both sides type their dice, each die
// showing face unless a test says otherwise. The ability reports, the
// triggers, the dice counts of attacks and the ends of attacks are
// recorded. The position is committed.

#include <memory>
#include <string>
#include <vector>

#include "support/combat_board.h"
#include "support/event_recorder.h"

class action;
class action_special_attack;
class activated_ability;
class piece;
class splat;
class spur_activated;
class spur_triggered;
class strikeback;
class triggered_ability;
class warpstrike_chain_x;
class warpstrike_deadeye;

// The fixture file of the keyword attacks.
std::string skirmisher_file();

struct skirmisher_board : combat_board {
    std::unique_ptr<piece> loaded;
    piece* skirmisher;
    piece* squire = t.add_piece(&t.silver, "Squire", "ZONE_C3");
    piece* scout = t.add_piece(&t.silver, "Scout", "ZONE_D4");
    piece* brute = t.add_piece(&t.gold, "Brute", "ZONE_C3");
    piece* sentry = t.add_piece(&t.gold, "Sentry", "ZONE_B3");
    piece* ant = t.add_piece(&t.gold, "Ant", "ZONE_D4");
    piece* bee = t.add_piece(&t.gold, "Bee", "ZONE_D4");
    piece* cat = t.add_piece(&t.gold, "Cat", "ZONE_C2");
    piece* dog = t.add_piece(&t.gold, "Dog", "ZONE_D2");
    piece* eel = t.add_piece(&t.gold, "Eel", "ZONE_E5");
    piece* lurker = t.add_piece(&t.gold, "Lurker", "ZONE_GOLD_RESERVES");
    event_recorder events;
    // The face each typed die shows.
    char face = 'M';

    skirmisher_board();

    // The abilities in file order.
    spur_activated* spur();
    warpstrike_chain_x* chain();
    spur_triggered* spur_on_phase();
    strikeback* strike_back();
    splat* splat_ability();
    warpstrike_deadeye* deadeye();

    // Binds the triggered ability for Silver, committed with the position.
    void bind(triggered_ability* ability);
    // Activates the ability for Silver without paying; answers the frame.
    int activate(activated_ability* ability);
    // Plays on while a single action is offered; answers the texts of the
    // next offer of several actions (empty when nothing is offered).
    std::vector<std::string> next_offer();
    // Executes the offered action with the text (the test fails when none
    // has it); answers the frame.
    int take(const std::string& text);
    // The offered special attacks, in order.
    std::vector<action_special_attack*> offered_attacks() const;
    // The ids of the events recorded, in order.
    std::vector<int> heard_ids() const;
    // The texts of the dice counts recorded, in order.
    std::vector<std::string> dice_counts() const;
};
