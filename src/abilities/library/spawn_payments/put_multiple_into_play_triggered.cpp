/*
 * Places pieces under a spawn-cost budget over repeated resolve calls. reset evaluates the budget
 * from the triggering event and clears the placed list and the pass flag. resolve offers one move
 * for each allowed pairing of piece and destination, plus an optional pass. on_sub_action_done
 * records each placement and deducts its printed cost, or records the pass. The budget, the placed
 * list and the pass flag are journaled, and a placed piece drops out of later offers in the same
 * resolution.
 */
#include "abilities/library/spawn_payments/put_multiple_into_play_triggered.h"

#include <algorithm>

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_move_piece.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"

put_multiple_into_play_triggered::put_multiple_into_play_triggered(
    piece* owner_, calculation* combined_cost_calculation_, bool is_may_ability_,
    const condition_list& piece_conditions_, const condition_list& dest_zone_conditions_, int trigger_event_,
    const condition_list& trigger_conditions_, const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      piece_conditions(piece_conditions_),
      dest_zone_conditions(dest_zone_conditions_),
      combined_cost_calculation(combined_cost_calculation_),
      is_may_ability(is_may_ability_),
      remaining_cost(0),
      passed_(false) {
    desc = desc_;
    desc_long = desc_long_;
}

put_multiple_into_play_triggered::~put_multiple_into_play_triggered() {}

void put_multiple_into_play_triggered::reset(game_state* game, void* event_data) {
    // The event is passed to the calculation, so the budget can depend on the triggering event. It
    // is evaluated once per trigger, not once per step.
    game->journal_set_int(&remaining_cost,
                          calculation_value(combined_cost_calculation, game, this,
                                            calculation_extra::of_event(trigger_event, event_data)));
    // The list is cleared, and the flag written, only when there is something to undo, so an empty
    // list or an unset flag adds no journal entry.
    if (!placed_.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &placed_, nullptr);
    if (passed_) game->journal_set_bool(&passed_, false);
}

void put_multiple_into_play_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == effect_move_piece::class_type_id) {
        piece* moved = static_cast<effect_move_piece*>(child)->piece;
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &placed_, moved);
        // A negative printed cost (none, or variable) deducts nothing, so
        // the budget never grows.
        if (moved->spawn_cost > 0) game->journal_set_int(&remaining_cost, subtract_clamped(remaining_cost, moved->spawn_cost));
    } else if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_bool(&passed_, true);
    }
}

bool put_multiple_into_play_triggered::already_placed(const piece* p) const {
    return std::find(placed_.begin(), placed_.end(), p) != placed_.end();
}

bool put_multiple_into_play_triggered::resolve(game_state* game) {
    // After a pass nothing more is offered, and false ends the resolution.
    if (passed_) return false;
    for (piece* candidate : game->all_pieces) {
        if (already_placed(candidate)) continue;
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        // The filter uses the game's total spawn cost, while the deduction uses the printed cost
        // alone. Example: a piece with a total of 4 is skipped under a budget of 3.
        if (game->get_total_spawn_cost(candidate) > remaining_cost) continue;
        ::player* controller = candidate->controller;
        const bool on_board = is_board_cell(candidate->zone);
        // Every zone of the game is tried as a destination, and each zone that passes all the
        // checks below gets its own offer.
        for (zone* destination : game->all_zones) {
            if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, destination, candidate, controller,
                                           false, false))
                continue;
            if (!zone_conditions_met(dest_zone_conditions, game, this, owner, candidate, owner->controller,
                                     destination))
                continue;
            // The move checks apply only to a move from one board cell to another; a piece
            // arriving from off the board skips them, as does any destination off the board.
            if (on_board && is_board_cell(destination) &&
                !run_can_move_checks(game->can_move_checks, game, controller, candidate))
                continue;
            effect_move_piece* placement = game->take_pooled<effect_move_piece>();
            placement->init(player, this, candidate, destination);
            offer_alternative(game, placement);
        }
    }
    // The pass appears only beside real offers, so with nothing placeable the resolution ends
    // without a pass, even for a may-ability.
    if (!pending_actions.empty() && is_may_ability) {
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, owner->controller, owner, desc);
        offer_alternative(game, pass);
    }
    // True keeps the resolution going, and after the chosen move the offers are rebuilt with the
    // new budget and the new placed list.
    return !pending_actions.empty();
}
