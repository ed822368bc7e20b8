/*
 * Combines triggered_ability, which holds the trigger event and conditions, with the shared rush
 * machine. The overrides route resolution, reset and child reports into rush, and reset also
 * receives the event's data.
 */
#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/moves/rush.h"

// The triggered Rush (rush): when its event passes the trigger conditions.
class rush_triggered : public triggered_ability, public rush {
public:
    static const int class_type_id = ABILITY_TYPE_RUSH_TRIGGERED;

    rush_triggered(piece* owner, int trigger_event, const condition_list& trigger_conditions);

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
