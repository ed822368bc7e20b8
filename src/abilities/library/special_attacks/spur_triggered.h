#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/special_attacks/spur.h"

// Spur started by a trigger event that passes the trigger conditions: see
// spur.h for the rule. Each trigger starts a new resolution.
class spur_triggered : public triggered_ability, public spur {
public:
    static const int class_type_id = ABILITY_TYPE_SPUR_TRIGGERED;

    spur_triggered(piece* owner, int trigger_event, const condition_list& trigger_conditions);
    ~spur_triggered() override;

    // Reads the choice of an ally.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Step 1 and no ally.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
