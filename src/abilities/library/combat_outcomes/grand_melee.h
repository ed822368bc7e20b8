#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class activated_ability;

// Grand Melee: when its owner is declared as an attacker in a regular
// attack, its player chooses a cell next to the owner's. Until the combat
// ends, the owner gains copies of the blade abilities of its allied
// creatures there, their total power as a bonus, and the attack's damage
// may be assigned to the pieces of that cell.
//
// The copies are the game's kept clones, one per source ability, so every
// trigger hands on the same objects; a blade ability that cannot be copied
// is left out.
class grand_melee : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_GRAND_MELEE;

    explicit grand_melee(piece* owner);

    // A regular attack whose declared attackers include the owner.
    bool should_trigger(game_state* game, void* event_data, bool* execute_now) override;
    // Offers each cell next to the owner's. Always false.
    bool resolve(game_state* game) override;
    // Lends the chosen cell's allies' blade abilities and power, and opens
    // the cell to the attack's damage, until the combat ends.
    void on_sub_action_done(game_state* game, action* child, bool more) override;

private:
    // Working lists, kept between uses so that a use allocates nothing.
    std::vector<activated_ability*> ally_abilities;
    std::vector<activated_ability*> copies;
    std::vector<int> power_attribute;
};
