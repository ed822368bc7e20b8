#pragma once

#include <memory>
#include <string>

#include "abilities/framework/triggered_ability.h"

class calculation;
class effect_add_spawn_points;

// When its event comes and the trigger conditions hold: offers its one
// spawn-point effect with N = the calculation's value (bonus points when so
// made), for the player acting at that moment when active_player is set,
// else for the owner's controller. Nothing is offered for N of 0 or less;
// the resolution is reported either way.
//
// The calculation is referred to, not owned; the effect is the ability's
// own, made once and re-armed at every resolution.
class add_spawn_points_triggered : public triggered_ability {
public:
    static const int class_type_id = 10025;

    ::calculation* calculation;
    bool active_player;
    std::unique_ptr<effect_add_spawn_points> spawn_points_effect;

    add_spawn_points_triggered(piece* owner, ::calculation* calculation, bool bonus_points, bool active_player,
                               int trigger_event, const condition_list& trigger_conditions, const std::string& desc,
                               const std::string& desc_long);
    ~add_spawn_points_triggered() override;

    bool resolve(game_state* game) override;
};
