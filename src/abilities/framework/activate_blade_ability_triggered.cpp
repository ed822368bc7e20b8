/*
 * Ties the shared blade-activation logic to a triggered ability. rules_out defers to the trigger
 * conditions. resolve calls offer_blade_activations with this object as the offering ability, but
 * first checks that a cost-paying activation has a running attack with a blade left.
 */
#include "abilities/framework/activate_blade_ability_triggered.h"

#include "actions/action_attack.h"
#include "game/game_state.h"

activate_blade_ability_triggered::activate_blade_ability_triggered(
    piece* owner_, const condition_list& piece_conditions_, int trigger_event_,
    const condition_list& trigger_conditions_, bool pay_cost_, bool is_may_ability_,
    bool dont_allow_combat_abilities_, const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      activate_blade_ability(piece_conditions_, pay_cost_, is_may_ability_, dont_allow_combat_abilities_) {
    desc = desc_;
    desc_long = desc_long_;
}

activate_blade_ability_triggered::~activate_blade_ability_triggered() {}

bool activate_blade_ability_triggered::rules_out(game_state* game, void* event_data) {
    return conditions_refuse(game, event_data);
}

bool activate_blade_ability_triggered::resolve(game_state* game) {
    if (pay_cost) {
        // No blade to pay with: nothing can be activated.
        const action_attack* attack = static_cast<const action_attack*>(game->current_battle);
        // Answering false ends the ability with nothing offered. For example, an attack with
        // blades_left 0 offers no activation, and neither does no attack at all.
        if (attack == nullptr || attack->blades_left == 0) return false;
    }
    return offer_blade_activations(game, this);
}
