#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class calculation;

// When its trigger event passes its trigger conditions, the owner's
// controller gains the calculation's value in bonus conquest points for the
// current turn; no choice, one step, no resolution report.
class gain_conquest_points_triggered : public triggered_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_GAIN_CONQUEST_POINTS_TRIGGERED;

    // Shared, never owned; none gives 0 points.
    calculation* points_calculation;

    gain_conquest_points_triggered(piece* owner, calculation* points_calculation, int trigger_event,
                                   const condition_list& trigger_conditions, const std::string& desc,
                                   const std::string& desc_long);

    // Adds the points (journaled). Always false.
    bool resolve(game_state* game) override;
};
