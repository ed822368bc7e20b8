/*
 * Runs a sacrifice-then-move-everything ability as a small state machine held in the journaled
 * state field. resolve offers the piece actions in step 1. on_sub_action_done reads the outcome
 * and moves state to the move step or the done step. The next resolve then picks the destination
 * zone and moves each qualifying piece there. The moved pieces are collected in moved_pieces and
 * carried in the final report.
 */
#include "abilities/framework/action_and_put_all_matching.h"

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {

// Step values stored in the ability's state field.
const int put_step_offer = 1;
const int put_step_move = 2;
const int put_step_done = 3;

// Room for every piece of two full warbands.
const std::size_t moved_pieces_room = 64;

}  // namespace

action_and_put_all_matching::action_and_put_all_matching(piece* owner_, int action_type_,
                                                         const condition_list& action_piece_conditions_,
                                                         const condition_list& piece_conditions_,
                                                         const condition_list& dest_zone_conditions_,
                                                         bool is_may_ability_, int activation_type_,
                                                         int activation_cost_, const std::string& desc_,
                                                         const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_type(action_type_),
      action_piece_conditions(action_piece_conditions_),
      piece_conditions(piece_conditions_),
      dest_zone_conditions(dest_zone_conditions_),
      is_may_ability(is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
    // Starting at step 1 lets the first resolve offer the piece actions even before any reset.
    state = put_step_offer;
    // Reserving room keeps push_back from reallocating while pieces are being moved.
    moved_pieces.reserve(moved_pieces_room);
}

action_and_put_all_matching::~action_and_put_all_matching() {}

bool action_and_put_all_matching::resolve(game_state* game) {
    if (state == put_step_offer) {
        const bool offered = offer_piece_actions(game, this, action_piece_conditions, action_type, true);
        if (offered && is_may_ability) offer_pass_on_may(game, this);
        // True only when something was offered, so resolve runs again once the piece action has
        // reported and set the next step.
        return offered;
    }
    // Step 3, or any value other than 1 and 2, ends without moving anything.
    if (state != put_step_move) return false;

    // The same vector is reused on every use, so the previous use's list is dropped first.
    moved_pieces.clear();
    ::zone* destination = nullptr;
    // The first zone in all_zones order that passes the conditions wins; later matches are never
    // looked at.
    for (::zone* candidate : game->all_zones) {
        if (zone_conditions_met(dest_zone_conditions, game, this, owner, owner, owner->controller, candidate)) {
            destination = candidate;
            break;
        }
    }
    // With no accepted zone, the report goes out with the just-cleared, empty list.
    if (destination == nullptr) {
        raise_resolved(game, moved_pieces);
        return false;
    }
    for (piece* candidate : game->all_pieces) {
        // Checked against the destination as it stands after the earlier moves of this loop, with
        // each candidate's own controller as the entering player.
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, destination, candidate,
                                       candidate->controller, false, false)) {
            continue;
        }
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        // The move permission is asked only when both the source and the destination are board
        // cells; entering from or leaving to another kind of zone skips it.
        if (is_board_cell(candidate->zone) && is_board_cell(destination) &&
            !run_can_move_checks(game->can_move_checks, game, candidate->controller, candidate)) {
            continue;
        }
        // Recorded before the move, so the list keeps the pieces in the order they were moved.
        moved_pieces.push_back(candidate);
        game->move_piece(candidate, candidate->zone, destination, false, desc.c_str());
    }
    raise_resolved(game, moved_pieces);
    return false;
}

// Journaled, so undoing the game state restores the step as well.
void action_and_put_all_matching::reset(game_state* game) { game->journal_set_int(&state, put_step_offer); }

void action_and_put_all_matching::on_sub_action_done(game_state* game, action* child, bool child_more) {
    if (child_more) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        // Declining skips straight to step 3, so the next resolve moves nothing.
        game->journal_set_int(&state, put_step_done);
        raise_resolved_untargeted(game);
        return;
    }
    if (get_piece_action_target(game, child, this)) {
        // The action took place: step 2 does the moving on the next resolve, which also sends the
        // report.
        game->journal_set_int(&state, put_step_move);
        return;
    }
    game->journal_set_int(&state, put_step_done);
    // The action did not take place: the use ends here, and the report carries scratch_targets
    // instead of moved_pieces.
    raise_resolved(game, scratch_targets);
}
