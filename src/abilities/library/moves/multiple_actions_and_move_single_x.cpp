/*
 * Runs the act-then-move rule as a three-step machine kept in the owning ability's state field.
 * resolve dispatches to choose_actions or choose_move; each offers alternatives and returns true
 * while a choice is pending. on_sub_action_done reads the chosen child to count actions, switch to
 * moving or end the use. reset sets step 1, zeroes the action count, clears the moved piece and
 * evaluates N. Every write goes through the game's journal, so undoing the journal restores the
 * step and all counters together.
 */
#include "abilities/library/moves/multiple_actions_and_move_single_x.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "abilities/library/moves/move_destinations.h"
#include "actions/action_continue_on.h"
#include "actions/action_disrupt.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"

namespace {

// Values stored in self->state; the activated and triggered constructors write the literal 1 for
// this first step.
const int act_then_move_step_act = 1;
const int act_then_move_step_move = 2;
const int act_then_move_step_ended = 3;

}  // namespace

multiple_actions_and_move_single_x::multiple_actions_and_move_single_x(
    const condition_list& piece_conditions_, const condition_list& dest_zone_conditions_, int action_type_,
    const condition_list& action_piece_conditions_, calculation* num_to_action_calculation_,
    int ability_category_type_, bool is_may_ability_, const std::string& done_choosing_text_,
    const std::string& done_moving_text_)
    : action_type(action_type_),
      num_to_action(0),
      num_actioned(0),
      moves_left(0),
      num_to_action_calculation(num_to_action_calculation_),
      action_piece_conditions(action_piece_conditions_),
      piece_conditions(piece_conditions_),
      dest_zone_conditions(dest_zone_conditions_),
      ability_category_type(ability_category_type_),
      is_may_ability(is_may_ability_),
      done_choosing_text(done_choosing_text_),
      done_moving_text(done_moving_text_),
      moved_piece(nullptr) {}

// Picking this choice arrives in on_sub_action_done as action_continue_on, which ends the current
// step.
void multiple_actions_and_move_single_x::offer_done(ability* self, game_state* game, const std::string& text) {
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(self->player, text);
    self->offer_alternative(game, done);
}

// X is fixed here as the actions that took place. For example, with N = 3 and the player done
// after 2 actions, two moves are allowed.
void multiple_actions_and_move_single_x::start_moving(ability* self, game_state* game) {
    game->journal_set_int(&self->state, act_then_move_step_move);
    game->journal_set_int(&moves_left, num_actioned);
}

bool multiple_actions_and_move_single_x::resolve(ability* self, game_state* game) {
    switch (self->state) {
    case act_then_move_step_act:
        return choose_actions(self, game);
    case act_then_move_step_move:
        return choose_move(self, game);
    default:
        return false;
    }
}

// Before any action, the pass is added only for a may ability and only if some action was offered.
// Returning false with nothing offered raises no report from here.
bool multiple_actions_and_move_single_x::choose_actions(ability* self, game_state* game) {
    const bool offered = offer_piece_actions(game, self, action_piece_conditions, action_type, false);
    if (num_actioned == 0) {
        if (offered && is_may_ability) offer_pass_on_may(game, self);
        return offered;
    }
    if (offered) {
        // Without "may" there is no stopping early.
        if (is_may_ability) offer_done(self, game, done_choosing_text);
        return true;
    }
    // No candidate is left: X is the count so far.
    game->journal_set_int(&moves_left, num_actioned);
    game->journal_set_int(&self->state, act_then_move_step_move);
    // Moving starts within the same call, so move choices appear without another resolve round.
    return choose_move(self, game);
}

// Offers every legal move of every matching piece. The done choice is added only when some move
// exists; false means nothing can move, and no report is raised.
bool multiple_actions_and_move_single_x::choose_move(ability* self, game_state* game) {
    bool offered = false;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        if (offer_moves_of_piece(game, self, candidate, dest_zone_conditions, self->player)) offered = true;
    }
    if (!offered) return false;
    offer_done(self, game, done_moving_text);
    return true;
}

void multiple_actions_and_move_single_x::on_sub_action_done(ability* self, game_state* game, action* child,
                                                            bool child_more) {
    // A child that will run again reports later with child_more false, so it is counted once.
    if (child_more) return;
    switch (child->type_id) {
    case action_pass_on_may::class_type_id:
        self->raise_resolved_untargeted(game, ability_category_type);
        game->journal_set_int(&self->state, act_then_move_step_ended);
        return;
    case action_continue_on::class_type_id:
        // Done while acting starts the moves with X equal to the actions so far. Done while moving
        // ends the use and reports the first moved piece, which is null if nothing moved.
        if (self->state == act_then_move_step_act) {
            start_moving(self, game);
        } else {
            game->journal_set_int(&self->state, act_then_move_step_ended);
            self->raise_resolved_for_piece(game, moved_piece, ability_category_type);
        }
        return;
    case effect_move_piece::class_type_id:
        // Only the first move records its piece; later moves leave moved_piece as it is.
        if (moved_piece == nullptr) {
            game->journal_set_piece(&moved_piece, static_cast<effect_move_piece*>(child)->piece);
        }
        // For example, with X = 2 the first move leaves 1 and the second leaves 0, which ends the
        // step.
        game->journal_set_int(&moves_left, moves_left - 1);
        // Moves ended by the count raise no report.
        if (moves_left == 0) game->journal_set_int(&self->state, act_then_move_step_ended);
        return;
    default: {
        // A piece action. A disruption that was carried out counts as one
        // that took place: its piece is moved or destroyed by the choice it
        // offers, and it always leaves the disruption list.
        const bool took_place = get_piece_action_target(game, child, self);
        if (!took_place && child->type_id != action_disrupt::class_type_id) return;
        game->journal_set_int(&num_actioned, num_actioned + 1);
        // Equality is tested, so an N of zero or less never starts moving here. In that case step
        // 1 ends only by a done choice or when candidates run out.
        if (num_actioned == num_to_action) start_moving(self, game);
        return;
    }
    }
}

void multiple_actions_and_move_single_x::reset(ability* self, game_state* game) {
    game->journal_set_int(&self->state, act_then_move_step_act);
    game->journal_set_int(&num_actioned, 0);
    game->journal_set_piece(&moved_piece, nullptr);
    // N is evaluated once per use; later changes to what the calculation reads leave this use's N
    // unchanged.
    game->journal_set_int(&num_to_action,
                          calculation_value(num_to_action_calculation, game, self, calculation_extra::none()));
}

// Stops at the first point where both kinds have been seen. An empty piece list gives false.
bool multiple_actions_and_move_single_x::has_valid_target(ability* self, game_state* game) const {
    bool actionable = false;
    bool movable = false;
    for (piece* candidate : game->all_pieces) {
        if (!actionable && piece_conditions_met(action_piece_conditions, game, self, candidate)) actionable = true;
        if (!movable && piece_conditions_met(piece_conditions, game, self, candidate)) movable = true;
        if (actionable && movable) return true;
    }
    return false;
}
