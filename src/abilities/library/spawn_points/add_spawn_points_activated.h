#pragma once

#include <memory>
#include <string>

#include "abilities/framework/activated_ability.h"

class calculation;
class effect_add_spawn_points;

// "Gain N spawn points": when it resolves, offers its one spawn-point effect
// for the owner's controller with N = the X paid for a variable cost, else
// the calculation's value; N bonus points instead when bonus_points is set.
// Nothing is offered for N of 0 or less.
//
// The calculation is referred to, not owned; the effect is the ability's
// own, made once and re-armed at every resolution.
class add_spawn_points_activated : public activated_ability {
public:
    static const int class_type_id = 10024;

    ::calculation* calculation;
    bool bonus_points;
    std::unique_ptr<effect_add_spawn_points> spawn_points_effect;

    add_spawn_points_activated(piece* owner, ::calculation* calculation, bool bonus_points, const std::string& desc,
                               const std::string& desc_long, int activation_type, int activation_cost);
    ~add_spawn_points_activated() override;

    bool resolve(game_state* game) override;
};
