#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"

class calculation;

// "Matching pieces score more for claiming this turn": when it resolves,
// every piece of the game that meets the piece conditions gets an effect,
// until the turn ends, that adds the calculation's value (fixed at
// resolution, per piece) whenever that piece claims a cell. One step, no
// choice; the resolution is reported without targets.
//
// The calculation and conditions are referred to, not owned.
class additional_conquest_if_claimed_activated : public activated_ability {
public:
    static const int class_type_id = 10003;

    calculation* amount_calculation;
    condition_list piece_conditions;

    additional_conquest_if_claimed_activated(piece* owner, calculation* amount_calculation,
                                             const condition_list& piece_conditions, int activation_type,
                                             int activation_cost, const std::string& desc,
                                             const std::string& desc_long);
    ~additional_conquest_if_claimed_activated() override;

    bool resolve(game_state* game) override;
};
