/*
 * Runs the move-then-act rule as a three-step machine kept in the ability's own state field, so
 * one object serves every ability that uses it. resolve offers the moves at step 1 and the piece
 * actions at step 2. on_sub_action_done advances the step from the chosen child: a move leads to
 * step 2, a pass to step 3, where resolve just ends. reset returns to step 1.
 */
#include "abilities/library/moves/move_single_and_action.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "abilities/library/moves/move_destinations.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "players/player.h"

namespace {

const int move_then_act_step_move = 1;
const int move_then_act_step_act = 2;
const int move_then_act_step_declined = 3;

}  // namespace

move_single_and_action::move_single_and_action(const condition_list& piece_conditions_,
                                               const condition_list& dest_zone_conditions_, int action_type_,
                                               const condition_list& action_piece_conditions_,
                                               int ability_category_type_, bool is_may_ability_,
                                               bool opponent_controls_)
    : piece_conditions(piece_conditions_),
      dest_zone_conditions(dest_zone_conditions_),
      action_piece_conditions(action_piece_conditions_),
      action_type(action_type_),
      ability_category_type(ability_category_type_),
      opponent_controls(opponent_controls_),
      is_may_ability(is_may_ability_) {}

bool move_single_and_action::resolve(ability* self, game_state* game) {
    if (self->state == move_then_act_step_act) {
        // The action belongs to the ability's player whoever moved; there is
        // no pass and no report after it.
        offer_piece_actions(game, self, action_piece_conditions, action_type, false);
        return false;
    }
    // Step 3, the declined move, and any unknown step end the use.
    if (self->state != move_then_act_step_move) return false;
    ::player* mover = self->player;
    if (opponent_controls && mover != nullptr) mover = mover->opponent;
    bool offered = false;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        if (offer_moves_of_piece(game, self, candidate, dest_zone_conditions, mover)) offered = true;
    }
    if (offered && is_may_ability) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(mover, mover, self->owner, self->desc);
        self->offer_alternative(game, pass);
    }
    // Unlike the single move, true is returned when a move was offered, keeping the ability
    // resolving so that, once step 2 is set, the next resolve offers the action. With nothing
    // offered the use ends with neither action nor report.
    return offered;
}

void move_single_and_action::on_sub_action_done(ability* self, game_state* game, action* child) {
    if (child->type_id == action_pass_on_may::class_type_id) {
        self->raise_resolved_untargeted(game, ability_category_type);
        // A pass reports and sets step 3, which skips the action.
        game->journal_set_int(&self->state, move_then_act_step_declined);
    } else if (child->type_id == effect_move_piece::class_type_id) {
        // The moved piece is not recorded; the action is then chosen among all pieces its
        // conditions accept.
        game->journal_set_int(&self->state, move_then_act_step_act);
    }
}

void move_single_and_action::reset(ability* self, game_state* game) {
    game->journal_set_int(&self->state, move_then_act_step_move);
}

bool move_single_and_action::has_valid_target(ability* self, game_state* game) const {
    return some_piece_meets(piece_conditions, game, self);
}
