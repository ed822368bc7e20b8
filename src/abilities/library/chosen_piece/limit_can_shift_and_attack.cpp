/*
 * Limits matching pieces from attacking, shifting or both until an expiry event. resolve walks
 * every piece of the game and either limits each candidate at once or offers it as a piece choice.
 * on_sub_action_done turns the returned choice into limits plus a report. apply_limits is the only
 * place where effects are made and filed, so both paths share its expiry guard.
 */
#include "abilities/library/chosen_piece/limit_can_shift_and_attack.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/one_step_choice.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_piece_cant_attack.h"
#include "effects/effect_piece_cant_shift.h"
#include "game/expiry_events.h"
#include "game/game_state.h"
#include "game/piece.h"

limit_can_shift_and_attack::limit_can_shift_and_attack(piece* owner_, const condition_list& piece_conditions_,
                                                       bool limit_attack_, bool limit_shift_, bool is_may_ability_,
                                                       bool player_chooses_, int expire_id_,
                                                       const std::string& desc_, const std::string& desc_long_,
                                                       int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_LIMIT_CAN_SHIFT_AND_OR_ATTACK, owner_, activation_type_, activation_cost_),
      piece_conditions(piece_conditions_),
      limit_attack(limit_attack_),
      limit_shift(limit_shift_),
      is_may_ability(is_may_ability_),
      player_chooses(player_chooses_),
      expire_id(expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool limit_can_shift_and_attack::resolve(game_state* game) {
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        // Without a player choice, each candidate is limited inside the loop. Nothing is pending
        // afterwards and no resolution is reported.
        if (!player_chooses) {
            apply_limits(game, candidate);
            continue;
        }
        offer_piece_choice(this, game, player, candidate, desc);
    }
    // A pass is offered only when the ability is optional and the player chooses. An optional
    // ability that limits everything at once gets no pass.
    offer_pass_beside_alternatives(game, this, is_may_ability && player_chooses, player, owner->controller);
    return false;
}

void limit_can_shift_and_attack::on_sub_action_done(game_state* game, action* child, bool) {
    if (child == nullptr) return;
    if (is_pass_on_may(child)) {
        raise_resolved_untargeted(game, type_id);
        return;
    }
    // Any other child type ends here, with no limits and no report.
    if (child->type_id != action_choose_piece::class_type_id) return;
    piece* target = static_cast<action_choose_piece*>(child)->piece;
    apply_limits(game, target);
    // The report is raised even if apply_limits did nothing, for example with an unusable expiry
    // id or with both flags false.
    raise_resolved_for_piece(game, target, type_id);
}

void limit_can_shift_and_attack::apply_limits(game_state* game, piece* target) {
    if (target == nullptr || !is_expiry_event_id(expire_id)) return;
    if (limit_attack) {
        effect_piece_cant_attack* no_attack = game->take_pooled<effect_piece_cant_attack>();
        no_attack->init(player, this, target);
        // Each effect is applied before it is filed, so it is in force at once and the expiry
        // event only ends it. With only limit_attack set, just this one effect is made.
        no_attack->apply(game);
        game->add_effect_until(expire_id, no_attack);
    }
    if (limit_shift) {
        effect_piece_cant_shift* no_shift = game->take_pooled<effect_piece_cant_shift>();
        no_shift->init(player, this, target);
        no_shift->apply(game);
        game->add_effect_until(expire_id, no_shift);
    }
}
