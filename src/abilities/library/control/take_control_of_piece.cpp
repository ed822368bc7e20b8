/*
 * Carries out the shared take-control rule. resolve walks every piece of the game and offers one
 * pooled change-of-controller effect for each piece that passes the condition, unique and stacking
 * tests, then adds the pass. on_sub_action_done then handles whatever the player picked. The
 * activated and triggered forms hand themselves in as self, so the owner, player and type id are
 * all read from self; this class holds only its four settings.
 */
#include "abilities/library/control/take_control_of_piece.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/one_step_choice.h"
#include "effects/effect_change_controller.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

take_control_of_piece::take_control_of_piece(const condition_list& piece_conditions_, bool is_may_ability_,
                                             bool change_owner_, int expire_id_)
    : change_owner(change_owner_),
      piece_conditions(piece_conditions_),
      is_may_ability(is_may_ability_),
      expire_id(expire_id_) {}

bool take_control_of_piece::resolve(game_state* game, ability* self) {
    piece* holder = self->owner;
    ::player* taker = holder->controller;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        // A unique piece is skipped when the lookup finds another one in play for the taker.
        if (candidate->is_unique && game->find_other_unique_in_play(candidate, taker) != nullptr) continue;
        // The taken piece must fit the owner's cell for the new controller,
        // whichever cell it stands in now.
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, holder->zone, candidate, taker, false,
                                       false))
            continue;
        // Each passing piece gets its own pooled effect, and that effect is offered as one
        // alternative.
        effect_change_controller* change = game->take_pooled<effect_change_controller>();
        change->init(self->player, self, candidate, taker, change_owner);
        self->offer_alternative(game, change);
    }
    // Called after the loop even when no piece passed. Whether a pass is actually offered depends
    // on is_may_ability.
    offer_pass_beside_alternatives(game, self, is_may_ability, self->player, self->player);
    return false;
}

void take_control_of_piece::on_sub_action_done(game_state* game, action* child, ability* self) {
    // A pass ends the ability untargeted, with no change filed.
    if (is_pass_on_may(child)) {
        self->raise_resolved_untargeted(game, self->type_id);
        return;
    }
    if (child->type_id != effect_change_controller::class_type_id) return;
    effect_change_controller* change = static_cast<effect_change_controller*>(child);
    // With EVENT_ID_INDEFINITE the change is not filed at all, so no event ends it.
    if (expire_id != EVENT_ID_INDEFINITE) game->add_effect_until(expire_id, change);
    self->set_context_piece(game, change->target);
    self->raise_resolved_for_piece(game, change->target, self->type_id);
}
