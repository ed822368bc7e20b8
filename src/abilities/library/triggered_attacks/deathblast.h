#pragma once

#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"

class calculation;

// "Deathblast": when its owner goes to its owner's graveyard while that
// player controls it, the owner attacks, one at a time and in the order its
// controller picks, each enemy creature that stood in the cell it left and
// is still on the board, all with the dice computed at that moment. Then its
// controller destroys one enemy location of that cell that may be targeted
// and destroyed, if there is one.
//
// The step (the action's state), the cell left, the creatures still to be
// attacked and the dice are journaled, so a search that undoes a use leaves
// every earlier value in force.
class deathblast final : public triggered_ability {
public:
    static const int class_type_id = 10317;

    // The dice of every attack of the current use.
    int attack_power;
    // Referred to, not owned.
    calculation* amount_calculation;
    // The cell the owner left.
    ::zone* from_zone;
    // The enemy creatures not attacked yet.
    std::vector<piece*> attack_targets;

    deathblast(piece* owner, calculation* amount_calculation, const std::string& desc, const std::string& desc_long);
    ~deathblast() override;

    // Removes each finished attack's defender from the creatures to attack.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool should_trigger(game_state* game, void* event_data, bool* resolve_at_once) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;

protected:
    // Its test changes nothing whatever it answers: a refusal by quiet
    // trigger conditions ends the listener early.
    bool rules_out(game_state* game, void* event_data) override;
};
