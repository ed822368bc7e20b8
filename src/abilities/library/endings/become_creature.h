#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class calculation;

// Lets its player pick one piece of the game that meets the piece conditions
// (there is no pass); that piece becomes a creature whose power, defense and
// life come from the three calculations, until expire_id is raised or the
// piece leaves play, whichever comes first. The loader refuses an expire_id
// that has no expiry list.
class become_creature : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_BECOME_CREATURE;

    // All must accept a piece for it to be offered; shared, not owned.
    condition_list piece_conditions;
    // The piece's attributes while it is a creature; shared, not owned.
    calculation* power_calculation;
    calculation* defense_calculation;
    calculation* life_calculation;
    // The event at which the change ends.
    int expire_id;

    become_creature(piece* owner, const condition_list& piece_conditions, calculation* power_calculation,
                    calculation* defense_calculation, calculation* life_calculation, int expire_id,
                    int activation_type, int activation_cost, const std::string& desc, const std::string& desc_long);

    // After the pick: files the executed change until expire_id.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // The one step: one change per matching piece, in the game's piece
    // order; always false.
    bool resolve(game_state* game) override;
};
