/*
 * Handles the activated "gain N spawn points" ability. The constructor builds the one spawn-point
 * effect with amount 0 and the bonus flag. Each resolution writes the amount, description,
 * receiver and player onto that same effect before pushing it onto the pending actions.
 */
#include "abilities/library/spawn_points/add_spawn_points_activated.h"

#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_add_spawn_points.h"
#include "game/game_state.h"
#include "game/piece.h"

// A null owner only leaves the effect's first controller null. resolve reads owner->controller
// again, so an owner must be set by the time the ability resolves.
add_spawn_points_activated::add_spawn_points_activated(piece* owner_, ::calculation* calculation_,
                                                       bool bonus_points_, const std::string& desc_,
                                                       const std::string& desc_long_, int activation_type_,
                                                       int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      calculation(calculation_),
      bonus_points(bonus_points_),
      spawn_points_effect(new effect_add_spawn_points(owner_ != nullptr ? owner_->controller : nullptr, this, 0,
                                                      bonus_points_, nullptr)) {
    desc = desc_;
    desc_long = desc_long_;
}

add_spawn_points_activated::~add_spawn_points_activated() {}

bool add_spawn_points_activated::resolve(game_state* game) {
    // A variable spawn cost makes the paid X win over the calculation. For example, paying X = 3
    // yields 3 even when the calculation would give 5.
    const int amount = is_spawn_variable() ? x_payment
                                           : calculation_value(calculation, game, this, calculation_extra::none());
    // The amount is stored before the test, so an amount of 0 or less stays on the effect even
    // though nothing is offered.
    spawn_points_effect->amount = amount;
    if (amount > 0) {
        spawn_points_effect->update_description(game);
        spawn_points_effect->receiving_player = owner->controller;
        spawn_points_effect->set_player(game, player);
        pending_actions.push_back(spawn_points_effect.get());
    }
    return false;
}
