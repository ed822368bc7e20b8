#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class calculation;

// When it resolves, the owner's controller gains the calculation's value in
// bonus conquest points for the current turn; no choice, one step.
class gain_conquest_points : public activated_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_GAIN_CONQUEST_POINTS;

    // Shared, never owned; none gives 0 points.
    calculation* points_calculation;

    gain_conquest_points(piece* owner, calculation* points_calculation, const std::string& desc,
                         const std::string& desc_long, int activation_type, int activation_cost);

    // Adds the points (journaled) and reports the resolution. Always false.
    bool resolve(game_state* game) override;
};

// The points a conquest-points ability scores now: the calculation's value
// in the ability's context, 0 without a calculation.
int conquest_points_now(game_state* game, ability* source, const calculation* points_calculation);
