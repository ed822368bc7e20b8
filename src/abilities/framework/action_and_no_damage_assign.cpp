/*
 * Runs a sacrifice-then-ban-damage-assignment ability. resolve offers the piece actions and
 * returns. When the chosen action has taken place, on_sub_action_done sets up a pooled effect
 * carrying the damage and zone conditions. It applies the effect and registers it to end on the
 * combat-ended event.
 */
#include "abilities/framework/action_and_no_damage_assign.h"

#include "abilities/framework/action_and.h"
#include "actions/piece_action_target.h"
#include "effects/effect_no_assigning_damage.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"

action_and_no_damage_assign::action_and_no_damage_assign(piece* owner_, int activation_type_, int activation_cost_,
                                                         int action_type_,
                                                         const condition_list& action_piece_conditions_,
                                                         const condition_list& damage_piece_conditions_,
                                                         const condition_list& assign_zone_conditions_,
                                                         const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_piece_conditions(action_piece_conditions_),
      damage_piece_conditions(damage_piece_conditions_),
      assign_zone_conditions(assign_zone_conditions_),
      action_type(action_type_) {
    desc = desc_;
    desc_long = desc_long_;
}

action_and_no_damage_assign::~action_and_no_damage_assign() {}

bool action_and_no_damage_assign::resolve(game_state* game) {
    // The result is ignored: there is no may pass to offer, and the ability ends through the
    // report either way.
    offer_piece_actions(game, this, action_piece_conditions, action_type, true);
    return false;
}

void action_and_no_damage_assign::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // Only the final report of the piece action is read.
    if (child_more) return;
    if (get_piece_action_target(game, child, this)) {
        // A fresh effect from the pool: one still in force is never handed
        // out again, so an earlier ban keeps its own lists.
        effect_no_assigning_damage* ban = game->take_pooled<effect_no_assigning_damage>();
        ban->init(player, this, damage_piece_conditions, assign_zone_conditions);
        // apply puts the ban in force immediately, and add_effect_until ties its removal to
        // EVENT_ID_COMBAT_ENDED.
        ban->apply(game);
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, ban);
    }
    // Reported for the piece whether or not the ban was created.
    raise_resolved_for_piece(game, context_piece);
}
