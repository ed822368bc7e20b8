/*
 * Each resolution takes a pooled piece-matching cost modifier, binds it to the owner's current
 * controller, puts it in force, and files it to end with the turn. The calculation and conditions
 * are passed to the modifier, which evaluates them itself.
 */
#include "abilities/library/spawning/spawn_cost_modify_triggered.h"

#include "effects/effect_spawn_cost_modify_piece_match.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

spawn_cost_modify_triggered::spawn_cost_modify_triggered(piece* owner_,
                                                         const condition_list& spawning_piece_conditions_,
                                                         calculation* spawn_points_calculation_, int trigger_event_,
                                                         const condition_list& trigger_conditions_,
                                                         const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      spawning_piece_conditions(spawning_piece_conditions_),
      spawn_points_calculation(spawn_points_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
}

spawn_cost_modify_triggered::~spawn_cost_modify_triggered() {}

bool spawn_cost_modify_triggered::resolve(game_state* game) {
    effect_spawn_cost_modify_piece_match* modifier = game->take_pooled<effect_spawn_cost_modify_piece_match>();
    // The controller is read now, so the modifier keeps the side it was made for even if control
    // changes later.
    modifier->init(player, this, owner->controller, spawn_points_calculation, spawning_piece_conditions);
    // apply comes first, so the modifier takes effect at once; add_effect_until then lists it for
    // removal when the turn ends.
    modifier->apply(game);
    game->add_effect_until(EVENT_ID_TURN_ENDED, modifier);
    // Nothing is pushed to pending_actions, so no choice is offered.
    return false;
}
