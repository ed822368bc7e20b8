#include "abilities/framework/activated_ability.h"

activated_ability::activated_ability(piece* owner_, int activation_type_, int activation_cost_)
    : ability(owner_, ABILITY_STYLE_ACTIVATED), activation_type(activation_type_), activation_cost(activation_cost_) {}

bool activated_ability::can_resolve(game_state* game) { return conditions_met(game); }
