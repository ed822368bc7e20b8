/*
 * Runs the Haste Gambit as a step machine on a triggered ability. After the shared offer and award
 * steps, step 4 offers a first step for each other allied creature on the board that has not moved
 * yet, plus a done choice. Step 5 offers another step for the current moving piece, plus a done
 * choice. on_sub_action_done drives the transitions. A done choice at step 4 ends the gambit, and
 * at step 5 it returns to step 4. Each finished move counts a step in cells_moved and keeps that
 * piece until its count reaches amount.
 */
#include "abilities/library/gambits/gambit_haste.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/gambits/gambit_offer.h"
#include "abilities/library/gambits/gambit_piece_steps.h"
#include "actions/action_continue_on.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

namespace {
// Steps after the shared gambit steps; step 6 is also handed to gambit_step_after_offer as the
// finished outcome of a declined offer.
const int haste_step_new_piece = 4;
const int haste_step_same_piece = 5;
const int haste_step_finished = 6;
}  // namespace

gambit_haste::gambit_haste(piece* owner_, int amount_, int trigger_event_, const condition_list& trigger_conditions_)
    : triggered_ability(ABILITY_TYPE_GAMBIT_HASTE, owner_, trigger_event_, trigger_conditions_),
      amount(amount_),
      moving_piece(nullptr) {
    desc = "Haste Gambit " + std::to_string(amount);
    desc_long = "You may let each opponent gain 1 victory point. If you do, each other allied creature in play may "
                "move up to " +
                std::to_string(amount) + " cells.";
    award_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_victory_point_awarded(id, game, text, data);
    };
    done_one_text = "Done this moving piece for " + desc;
    done_all_text = "Done moving pieces for " + desc;
    state = gambit_step::ready;
}

void gambit_haste::reset(game_state* game, void* event_data) {
    triggered_ability::reset(game, event_data);
    // The moving piece and the step map are journaled only when they are not already empty; the
    // step is always written.
    if (moving_piece != nullptr) game->journal_set_piece(&moving_piece, nullptr);
    set_gambit_step(game, this, gambit_step::ready);
    if (!cells_moved.empty()) game->journal_clear_map_ptr_int(&cells_moved);
}

void gambit_haste::on_victory_point_awarded(int, game_state* game, const std::string&, void* data) {
    if (is_awaited_gambit_award(this, data)) set_gambit_step(game, this, gambit_step::award_seen);
}

bool gambit_haste::can_take_step(game_state* game, piece* p) const {
    // The ally test plus the shared step test; used for the moving piece at step 5, where the
    // on-board test of step 4 is not repeated.
    return game->is_other_friendly_creature(owner->controller, owner, p) && gambit_piece_can_step(game, p);
}

void gambit_haste::offer_done(game_state* game, const std::string& text) {
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(player, text);
    offer_alternative(game, done);
}

bool gambit_haste::rules_out(game_state* game, void* event_data) {
    return conditions_refuse(game, event_data);
}

bool gambit_haste::resolve(game_state* game) {
    switch (state) {
    case gambit_step::ready:
        offer_gambit(game, this, &award_listener);
        return true;
    case haste_step_new_piece:
        for (piece* p : owner->controller->pieces) {
            // The cheap tests first: the moved-piece lookup and the can-move
            // hooks are asked only of other allied creatures on the board.
            if (!game->is_other_friendly_creature(owner->controller, owner, p) || !gambit_piece_on_board(p)) continue;
            if (cells_moved.count(p) != 0 || !gambit_piece_can_step(game, p)) continue;
            offer_gambit_steps(game, this, p);
        }
        // If no piece can move, nothing is pending, so the gambit ends at once without offering a
        // done choice.
        if (pending_actions.empty()) return false;
        offer_done(game, done_all_text);
        return true;
    case haste_step_same_piece:
        // If the moving piece can no longer step, only the done choice is offered, so the player
        // still closes that piece before the next one.
        if (moving_piece != nullptr && can_take_step(game, moving_piece)) offer_gambit_steps(game, this, moving_piece);
        offer_done(game, done_one_text);
        return true;
    default:
        return false;
    }
}

void gambit_haste::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == action_continue_on::class_type_id) {
        // At step 4 a done choice stops all movement; at step 5 it ends only the current piece.
        if (state == haste_step_new_piece) {
            set_gambit_step(game, this, haste_step_finished);
        } else {
            set_gambit_step(game, this, haste_step_new_piece);
            game->journal_set_piece(&moving_piece, nullptr);
        }
        return;
    }
    if (child->type_id == effect_move_piece::class_type_id) {
        piece* moved = static_cast<effect_move_piece*>(child)->piece;
        game->journal_set_piece(&moving_piece, moved);
        // n is this piece's step count, compared with amount. For example, with amount 2, a piece
        // stays at step 5 until its count reaches 2, then step 4 picks the next piece.
        const int n = count_gambit_step(game, cells_moved, moved);
        if (n == amount) {
            game->journal_set_piece(&moving_piece, nullptr);
            set_gambit_step(game, this, haste_step_new_piece);
        } else {
            set_gambit_step(game, this, haste_step_same_piece);
        }
        game->journal_set_bool(&game->handle_damage_between_steps, true);
        return;
    }
    const int next = gambit_step_after_offer(this, child, gambit_step::award_seen, haste_step_finished);
    // A negative step means the child was not the offer's outcome, so nothing changes and the
    // listener stays registered.
    if (next < 0) return;
    set_gambit_step(game, this, next);
    // The flag is left alone when the child is a pass on may.
    if (child->type_id != action_pass_on_may::class_type_id) game->journal_set_bool(&game->handle_damage_between_steps, true);
    // The listener is dropped here rather than in resolve: resolve never drops it, and later
    // resolves of this gambit stay in steps 4 to 6.
    drop_gambit_listener(game, &award_listener);
}
