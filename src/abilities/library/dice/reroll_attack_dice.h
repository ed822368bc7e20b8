#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/dice/reroll_face_choices.h"

class action_attack;
class calculation;

// After an attack's dice are rolled, when the attack is of one of its types
// and some attacker passes its piece conditions, the owner's controller may
// roll some of those dice again: one choice per set of faces of the reroll
// number (or, with up_to, of one to that number), each an effect that
// rerolls exactly those dice of the attack. A "may" ability also offers a
// pass beside them.
//
// A computer player (or any search) is offered only the faces worth
// rerolling for its side: blanks and misses when the rerolls favour the
// controller, the damage faces and blades otherwise; never a "1". With the
// whole roll as the reroll number it is offered one choice of every miss.
class reroll_attack_dice : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REROLL_ATTACK_DICE;

    condition_list piece_conditions;
    std::vector<int> attack_types;
    bool up_to;
    bool is_may;
    calculation* reroll_calculation;  // shared, never owned
    bool advantage_controller;
    // The attack whose roll triggered the ability (journaled).
    action_attack* attack;

    reroll_attack_dice(piece* owner, const condition_list& piece_conditions, const std::vector<int>& attack_types,
                       bool up_to, bool is_may, calculation* reroll_calculation, bool advantage_controller,
                       const std::string& desc, const std::string& desc_long);
    ~reroll_attack_dice() override;

    // The owner is in play, the attack is of a listed type, and one of its
    // attackers passes every piece condition.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the attack of the roll.
    void reset(game_state* game, void* event_data) override;
    // Offers the rerolls; always false.
    bool resolve(game_state* game) override;

private:
    reroll_face_choices choices_;
    std::string misses_;
};
