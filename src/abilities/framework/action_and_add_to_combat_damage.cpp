/*
 * Runs a piece action and, if it took place, offers one combat-damage effect sized by a
 * calculation. The step is kept in state. In step 1, resolve offers the piece actions, plus a pass
 * for a "may" ability. on_sub_action_done then reads the finished child: it either ends the use or
 * moves to step 2 and stores the evaluated base amount. In step 2, resolve fills in the reused
 * effect and queues it. reset brings the step back to 1 and the amount to 0 before each use.
 */
#include "abilities/framework/action_and_add_to_combat_damage.h"

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"

namespace {

const int damage_step_offer = 1;
const int damage_step_deal = 2;
const int damage_step_done = 3;

}  // namespace

action_and_add_to_combat_damage::action_and_add_to_combat_damage(
    piece* owner_, calculation* damage_calculation_, bool add_to_, bool is_may_ability_, int multiplier_,
    const condition_list& piece_conditions_, int action_type_, const std::string& desc_,
    const std::string& desc_long_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      damage_calculation(damage_calculation_),
      add_to(add_to_),
      is_may_ability(is_may_ability_),
      damage_amount(0),
      multiplier(multiplier_),
      action_type(action_type_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
    state = damage_step_offer;
    // A piece being read from its file has no controller yet; every use
    // sets the acting player before the effect is offered.
    combat_damage_effect.reset(new effect_add_to_combat_damage(owner != nullptr ? owner->controller : nullptr, this,
                                                                0, DAMAGE_TYPE_BLADE));
}

action_and_add_to_combat_damage::~action_and_add_to_combat_damage() {}

bool action_and_add_to_combat_damage::resolve(game_state* game) {
    if (state == damage_step_offer) {
        const bool offered = offer_piece_actions(game, this, piece_conditions, action_type, true);
        if (offered && is_may_ability) offer_pass_on_may(game, this);
        return offered;
    }
    if (state != damage_step_deal) return false;

    // The same effect object serves every use, so its player and parent are written again each
    // time before it is offered.
    effect_add_to_combat_damage* dealt = combat_damage_effect.get();
    dealt->set_player(game, player);
    dealt->set_parent(game, parent);
    // Clamped, not wrapped. Example: base 3 with multiplier 2 gives 6, and with add_to false the
    // amount becomes 0 - 6 = -6.
    const int product = multiply_clamped(damage_amount, multiplier);
    dealt->amount = add_to ? product : subtract_clamped(0, product);
    dealt->update_description(game);
    // An owner that is a creature or a location adds its bit to the effect's source flags on top
    // of what the effect already holds.
    if (owner->is_creature) dealt->damage_source_flags |= DAMAGE_TYPE_CREATURE;
    if (owner->is_location) dealt->damage_source_flags |= DAMAGE_TYPE_LOCATION;
    pending_actions.push_back(dealt);
    // The use is reported now and false is returned, because the queued effect is the only
    // alternative of the next choice.
    raise_resolved_for_piece(game, context_piece);
    return false;
}

void action_and_add_to_combat_damage::reset(game_state* game) {
    game->journal_set_int(&state, damage_step_offer);
    game->journal_set_int(&damage_amount, 0);
    activated_ability::reset(game);
}

void action_and_add_to_combat_damage::on_sub_action_done(game_state* game, action* child, bool child_more) {
    if (child_more) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&state, damage_step_done);
        raise_resolved_untargeted(game);
        return;
    }
    // A piece action that did not take place ends the use with no damage, reported for the context
    // piece.
    if (!get_piece_action_target(game, child, this)) {
        game->journal_set_int(&state, damage_step_done);
        raise_resolved_for_piece(game, context_piece);
        return;
    }
    game->journal_set_int(&state, damage_step_deal);
    // The amount is evaluated when the piece action finishes, with no extra context, so it reads
    // the board after the action. A null calculation gives 0.
    game->journal_set_int(&damage_amount,
                          calculation_value(damage_calculation, game, this, calculation_extra::none()));
}
