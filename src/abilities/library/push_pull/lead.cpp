/*
 * Lead resolves as a small state machine driven by resolve and on_sub_action_done. The first step
 * offers each eligible ally as a choice, plus a pass. on_sub_action_done records the ally or the
 * pass and moves to the move step. There, offer_moves offers moves for whichever of the owner and
 * the chosen ally has not moved yet. Each finished move sets a flag, and the first one also fixes
 * the destination. The resolution is reported once both flags are set.
 */
#include "abilities/library/push_pull/lead.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {

// These are the values of the inherited state field; resolve acts only on the first two, so in
// step 3 (or any other value) it offers nothing and answers false.
const int lead_step_choose_ally = 1;
const int lead_step_move = 2;
const int lead_step_done = 3;

}  // namespace

lead::lead(piece* owner_, condition* piece_condition_, int activation_type_, int activation_cost_,
           const std::string& desc_, const std::string& desc_long_)
    : activated_ability(ABILITY_TYPE_LEAD, owner_, activation_type_, activation_cost_),
      piece_condition(piece_condition_), select_text(desc_ + " : Select piece"), ally_moved(false),
      owner_moved(false), chosen_ally(nullptr), destination(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
}

void lead::reset(game_state* game) {
    game->journal_set_int(&state, lead_step_choose_ally);
    game->journal_set_bool(&owner_moved, false);
    game->journal_set_bool(&ally_moved, false);
    game->journal_set_piece(&chosen_ally, nullptr);
    game->journal_set_zone(&destination, nullptr);
}

bool lead::resolve(game_state* game) {
    if (state == lead_step_choose_ally) return choose_ally(game);
    if (state == lead_step_move) return offer_moves(game);
    return false;
}

bool lead::choose_ally(game_state* game) {
    ::player* controller = owner->controller;
    zone* cell = owner->zone;
    // An enemy creature in the owner's cell stops the ability before any offer: it answers false,
    // and state stays at step 1.
    if (game->zone_has_enemy_creature(controller, cell)) return false;
    // An ally must be another friendly creature in the owner's cell, must be able to move and must
    // be targetable by this ability, all before the optional condition is tried.
    for (piece* p : cell->pieces) {
        if (!game->is_other_friendly_creature(controller, owner, p)) continue;
        if (!run_can_move_checks(game->can_move_checks, game, p->controller, p)) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
        // Without a condition in its file, the ability accepts every ally.
        if (piece_condition != nullptr && !piece_condition->test_piece(game, this, p)) continue;
        offer_piece_choice(this, game, player, p, desc);
    }
    // The pass is offered only when at least one ally was offered. Choosing it makes
    // on_sub_action_done set ally_moved, so only the owner is offered moves.
    if (!pending_actions.empty()) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, controller, owner, select_text);
        offer_alternative(game, pass);
        return true;
    }
    // When no ally qualifies, Lead goes straight to the move step with ally_moved already true and
    // chosen_ally null, so only the owner's moves are offered.
    game->journal_set_int(&state, lead_step_move);
    game->journal_set_bool(&ally_moved, true);
    return offer_moves(game);
}

void lead::offer_move_to(game_state* game, piece* mover, zone* to) {
    // A cell the mover may not enter is skipped without notice; if every candidate is skipped,
    // this mover gets no offer.
    if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, mover, mover->controller, false, false))
        return;
    effect_move_piece* move = game->take_pooled<effect_move_piece>();
    move->init(player, this, mover, to);
    offer_alternative(game, move);
}

void lead::offer_moves_of(game_state* game, piece* mover) {
    // After the first move only its cell is tried: the second piece follows.
    if (destination != nullptr) {
        offer_move_to(game, mover, destination);
        return;
    }
    // Before the first move, every cell adjacent to the owner's cell is a candidate, for the ally
    // as well, because the ally was picked from the owner's cell.
    for (zone* to : owner->zone->adjacent) offer_move_to(game, mover, to);
}

bool lead::offer_moves(game_state* game) {
    // While neither piece has moved, moves for both are offered side by side, so the player
    // decides which piece goes first by picking a move. The result is false when nothing could be
    // offered.
    if (!ally_moved && chosen_ally != nullptr) offer_moves_of(game, chosen_ally);
    if (!owner_moved) offer_moves_of(game, owner);
    return !pending_actions.empty();
}

void lead::on_sub_action_done(game_state* game, action* child, bool) {
    switch (child->type_id) {
    case action_pass_on_may::class_type_id:
        game->journal_set_int(&state, lead_step_move);
        game->journal_set_bool(&ally_moved, true);
        return;
    case action_choose_piece::class_type_id:
        game->journal_set_int(&state, lead_step_move);
        // ally_moved stays false here, so the next call to offer_moves includes the chosen ally's
        // moves.
        game->journal_set_piece(&chosen_ally, static_cast<action_choose_piece*>(child)->piece);
        return;
    case effect_move_piece::class_type_id: {
        piece* moved = static_cast<effect_move_piece*>(child)->piece;
        // The first finished move fixes the destination. For example, if the owner moves into cell
        // B first, the ally is then offered only B.
        if (destination == nullptr) game->journal_set_zone(&destination, moved->zone);
        if (moved == owner)
            game->journal_set_bool(&owner_moved, true);
        else if (moved == chosen_ally)
            game->journal_set_bool(&ally_moved, true);
        // After a pass, ally_moved is already true, so the owner's move alone reaches step 3 and
        // reports the resolution.
        if (owner_moved && ally_moved) {
            game->journal_set_int(&state, lead_step_done);
            raise_resolved(game, resolved_targets, type_id);
        }
        return;
    }
    // Any other child action leaves the state untouched.
    default:
        return;
    }
}
