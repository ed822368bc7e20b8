/*
 * Handles the triggered spawn-point gain. The effect made once in the constructor is re-armed at
 * each resolution with the calculation's value, the ability's player and the receiver chosen by
 * active_player. The resolution is then raised whether or not anything was offered.
 */
#include "abilities/library/spawn_points/add_spawn_points_triggered.h"

#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_add_spawn_points.h"
#include "game/game_state.h"
#include "game/piece.h"

// bonus_points is passed only into the effect; the class keeps no copy of it.
add_spawn_points_triggered::add_spawn_points_triggered(piece* owner_, ::calculation* calculation_,
                                                       bool bonus_points_, bool active_player_, int trigger_event_,
                                                       const condition_list& trigger_conditions_,
                                                       const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      calculation(calculation_),
      active_player(active_player_),
      spawn_points_effect(new effect_add_spawn_points(owner_ != nullptr ? owner_->controller : nullptr, this, 0,
                                                      bonus_points_, nullptr)) {
    desc = desc_;
    desc_long = desc_long_;
}

add_spawn_points_triggered::~add_spawn_points_triggered() {}

bool add_spawn_points_triggered::resolve(game_state* game) {
    // Unlike the activated form, no paid X is consulted. For example, a calculation giving 0
    // offers nothing.
    const int amount = calculation_value(calculation, game, this, calculation_extra::none());
    if (amount > 0) {
        spawn_points_effect->amount = amount;
        spawn_points_effect->update_description(game);
        spawn_points_effect->set_player(game, player);
        // The acting player is read here, at resolution, not when the triggering event was heard.
        spawn_points_effect->receiving_player = active_player ? game->get_acting_player() : owner->controller;
        pending_actions.push_back(spawn_points_effect.get());
    }
    // This is raised even when nothing was offered, so the resolution is reported in both cases.
    raise_resolved(game, resolved_targets);
    return false;
}
