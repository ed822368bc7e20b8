/*
 * Activated ability that disrupts one chosen piece. resolve hands the shared choice builder this
 * ability's conditions and may flag, and the builder fills the inherited pending list.
 * on_sub_action_done then turns the child that comes back into a resolution report: either
 * untargeted after a pass, or for the disrupted piece.
 */
#include "abilities/library/disruption_choice/disrupt_piece.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/disruption_choice/disrupt_piece_choices.h"
#include "actions/action_disrupt.h"
#include "actions/action_mark_for_disruption.h"
#include "actions/action_pass_on_may.h"

disrupt_piece::disrupt_piece(piece* owner_, const condition_list& piece_conditions_, bool is_may_ability_,
                             int activation_type_, int activation_cost_, const std::string& desc_,
                             const std::string& desc_long_)
    : activated_ability(ABILITY_TYPE_DISRUPT_PIECE, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_), is_may_ability(is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool disrupt_piece::resolve(game_state* game) {
    // The whole offer happens in this one call, so returning false ends resolution after a single
    // step.
    offer_disrupt_piece_choices(game, this, piece_conditions, is_may_ability, pending_actions);
    return false;
}

void disrupt_piece::on_sub_action_done(game_state* game, action* child, bool) {
    // A pass is checked first; it is the only child that reports without a piece.
    if (child->type_id == action_pass_on_may::class_type_id) {
        raise_resolved_untargeted(game, type_id);
        return;
    }
    // A child that is neither a disrupt nor a mark leaves chosen null, and the report is still
    // raised with that null piece.
    piece* chosen = nullptr;
    if (child->type_id == action_disrupt::class_type_id)
        chosen = static_cast<action_disrupt*>(child)->piece;
    else if (child->type_id == action_mark_for_disruption::class_type_id)
        chosen = static_cast<action_mark_for_disruption*>(child)->piece;
    raise_resolved_for_piece(game, chosen, type_id);
}
