/*
 * Ties the shared blade-activation logic to an activated ability. has_valid_target asks
 * has_non_combat_blade_target, and resolve calls offer_blade_activations, each with this object as
 * the asking or offering ability.
 */
#include "abilities/framework/activate_blade_ability_activated.h"

activate_blade_ability_activated::activate_blade_ability_activated(
    piece* owner_, const condition_list& piece_conditions_, bool pay_cost_, bool is_may_ability_,
    bool dont_allow_combat_abilities_, int activation_type_, int activation_cost_, const std::string& desc_,
    const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      activate_blade_ability(piece_conditions_, pay_cost_, is_may_ability_, dont_allow_combat_abilities_) {
    desc = desc_;
    desc_long = desc_long_;
}

activate_blade_ability_activated::~activate_blade_ability_activated() {}

bool activate_blade_ability_activated::has_valid_target(game_state* game) {
    return has_non_combat_blade_target(game, this);
}

// offer_blade_activations always answers false, so the ability ends after its one step.
bool activate_blade_ability_activated::resolve(game_state* game) { return offer_blade_activations(game, this); }
