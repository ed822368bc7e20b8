#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/spawning/spawn_no_cost.h"

// The triggered form of spawn_no_cost: each spawn is offered to the spawned
// piece's controller. It reports its resolution only when it offers
// nothing.
class spawn_no_cost_triggered : public triggered_ability, public spawn_no_cost {
public:
    static const int class_type_id = 11836;

    spawn_no_cost_triggered(piece* owner, const condition_list& piece_conditions, int trigger_event,
                            const condition_list& trigger_conditions, bool is_may_ability, const std::string& desc,
                            const std::string& desc_long);
    ~spawn_no_cost_triggered() override;

    bool resolve(game_state* game) override;
};
