/*
 * Holds the shared rule for moving every matching piece into a chosen zone; the activated and
 * triggered forms call it with themselves as self. resolve offers one zone choice for each
 * accepted zone, plus a pass. on_sub_action_done then either reports an untargeted use for the
 * pass or, for a zone, collects every eligible piece and moves them all. Movers are picked first,
 * moved second, and their events raised last.
 */
#include "abilities/library/moves/move_match_pieces_to_zone.h"

#include "abilities/framework/ability.h"
#include "actions/action_choose_zone.h"
#include "actions/action_pass_on_may.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"

move_match_pieces_to_zone::move_match_pieces_to_zone(const condition_list& piece_conditions_,
                                                     const condition_list& zone_conditions_,
                                                     int ability_category_type_, bool is_may_ability_)
    : is_may_ability(is_may_ability_),
      piece_conditions(piece_conditions_),
      zone_conditions(zone_conditions_),
      ability_category_type(ability_category_type_) {}

void move_match_pieces_to_zone::resolve(ability* self, game_state* game) {
    // Zone conditions are judged against the owner and its controller; with no owner both are
    // null.
    piece* reference = self->owner;
    ::player* owner_side = reference != nullptr ? reference->controller : nullptr;
    bool offered = false;
    for (zone* candidate : game->all_zones) {
        if (!zone_conditions_met(zone_conditions, game, self, reference, reference, owner_side, candidate)) continue;
        action_choose_zone* choice = game->take_pooled<action_choose_zone>();
        choice->init(self->player, candidate, self->desc);
        // Each accepted zone is its own alternative, offered in all_zones order.
        self->offer_alternative(game, choice);
        offered = true;
    }
    // The pass is added only when some zone was offered. With no zone, nothing is offered and
    // nothing is reported.
    if (offered && is_may_ability) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(self->player, owner_side, reference, self->desc);
        self->offer_alternative(game, pass);
    }
}

void move_match_pieces_to_zone::on_sub_action_done(ability* self, game_state* game, action* child) {
    if (child->type_id == action_pass_on_may::class_type_id) {
        self->raise_resolved_untargeted(game, ability_category_type);
        return;
    }
    if (child->type_id != action_choose_zone::class_type_id) return;
    zone* destination = static_cast<action_choose_zone*>(child)->zone;
    // A choice without a zone moves nothing and reports nothing.
    if (destination == nullptr) return;

    movers_.clear();
    left_.clear();
    for (piece* candidate : game->all_pieces) {
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, destination, candidate,
                                       candidate->controller, true, false)) {
            continue;
        }
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        // The can-move hooks apply only to a move from one board cell to another.
        if (is_board_cell(candidate->zone) && is_board_cell(destination) &&
            !run_can_move_checks(game->can_move_checks, game, candidate->controller, candidate)) {
            continue;
        }
        movers_.push_back(candidate);
        // The old zone is kept here because journal_piece_zone replaces candidate->zone in the
        // next loop.
        left_.push_back(candidate->zone);
    }
    // All moves are journaled before any event, so every event is raised with all movers already
    // in the destination.
    for (piece* mover : movers_) {
        // A piece with no zone is only added to the destination.
        if (mover->zone != nullptr) game->journal_piece_list(STATE_CHANGE_OP_REMOVE, &mover->zone->pieces, mover);
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &destination->pieces, mover);
        game->journal_piece_zone(mover, destination);
    }
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        // Index i pairs each mover with the zone it left, in the order they were picked.
        game->raise_piece_zone_events(destination, left_[i], movers_[i], false);
    }
    // The report lists every mover; the list may be empty.
    self->raise_resolved(game, movers_, ability_category_type);
}
