#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"

class calculation;

// When it triggers, the spawn cost of the pieces that meet the
// spawning-piece conditions and are controlled by the owner's controller of
// that moment is raised by the calculated amount (evaluated anew at each
// question) until the turn ends. Each trigger adds one more such modifier;
// nothing is offered and no resolution is reported.
class spawn_cost_modify_triggered : public triggered_ability {
public:
    static const int class_type_id = 11841;

    // Never owned; copied into each modifier.
    condition_list spawning_piece_conditions;
    calculation* spawn_points_calculation;

    spawn_cost_modify_triggered(piece* owner, const condition_list& spawning_piece_conditions,
                                calculation* spawn_points_calculation, int trigger_event,
                                const condition_list& trigger_conditions, const std::string& desc,
                                const std::string& desc_long);
    ~spawn_cost_modify_triggered() override;

    bool resolve(game_state* game) override;
};
