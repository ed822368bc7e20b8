#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Wish, used during a combat: each other creature of the player that
// attacks in the running strike may activate one of its one-blade or
// multiblade abilities not used up, without paying. The player picks, one
// at a time, the creature and the ability; each creature is served once
// per resolution. Outside a combat the ability only reports its
// resolution.
class wish : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_WISH;

    // The creatures whose free activation has run in the running resolution
    // (journaled).
    std::vector<piece*> served;

    wish(piece* owner, int activation_type, int activation_cost);
    ~wish() override;

    // A finished free activation: its creature is served, and damage is to
    // be handled before the next one.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Offers the free activations left; once none is left, reports and ends.
    bool resolve(game_state* game) override;
    // Nobody served yet.
    void reset(game_state* game) override;

private:
    // The working list of a creature's blade abilities.
    std::vector<activated_ability*> blade_abilities;
};
