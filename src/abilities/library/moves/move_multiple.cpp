/*
 * Runs a multiple-move use as a state machine kept in the ability's state field. resolve
 * dispatches on the step; each step offers choices and returns true to run again.
 * on_sub_action_done reads what was chosen: a chosen piece enters cells_moved with zero moves,
 * each finished move effect counts through finish_move, and done choices and post actions change
 * the step. The step must be set by reset before the first resolve. Steps 5 and above end the use,
 * since resolve returns false for them.
 */
#include "abilities/library/moves/move_multiple.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "abilities/framework/piece_choice_offers.h"
#include "abilities/library/moves/move_destinations.h"
#include "actions/action_banish_piece.h"
#include "actions/action_choose_piece.h"
#include "actions/action_continue_on.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_remove_piece_from_game.h"
#include "actions/action_sacrifice_piece.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "journal/state_change.h"

namespace {

// Values stored in self->state.
const int move_multiple_step_choose = 1;
const int move_multiple_step_move = 2;
const int move_multiple_step_move_again = 3;
const int move_multiple_step_post_action = 4;
const int move_multiple_step_finished = 5;

// Room for every piece of two full warbands.
const std::size_t move_multiple_moved_room = 64;

}  // namespace

move_multiple::move_multiple(const std::string& desc, calculation* num_to_move_calculation_,
                             int num_spaces_to_move_, const condition_list& piece_conditions_,
                             const condition_list& dest_zone_conditions_, int post_action_type_,
                             const condition_list& post_action_piece_conditions_, int ability_category_type_,
                             bool is_may_ability_, bool may_at_start_only_)
    : done_choosing_text(desc + ": Done choosing pieces"),
      done_moving_text(desc + ": Done moving pieces"),
      moving_piece(nullptr),
      piece_conditions(piece_conditions_),
      dest_zone_conditions(dest_zone_conditions_),
      num_to_move_calculation(num_to_move_calculation_),
      num_spaces_to_move(num_spaces_to_move_),
      post_action_type(post_action_type_),
      post_action_piece_conditions(post_action_piece_conditions_),
      num_to_move(0),
      is_may_ability(is_may_ability_),
      may_at_start_only(may_at_start_only_),
      ability_category_type(ability_category_type_) {
    // Reserved up front, so appends stay within one allocation up to 64 pieces.
    moved_pieces.reserve(move_multiple_moved_room);
}

// For example, cells_moved {A:0, B:2, C:0} gives 2.
int move_multiple::count_unmoved() const {
    int unmoved = 0;
    for (const auto& entry : cells_moved) {
        if (entry.second == 0) ++unmoved;
    }
    return unmoved;
}

void move_multiple::offer_done(ability* self, game_state* game, const std::string& text) {
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(self->player, text);
    self->offer_alternative(game, done);
}

bool move_multiple::resolve(ability* self, game_state* game) {
    switch (self->state) {
    case move_multiple_step_choose:
        return choose_pieces(self, game);
    case move_multiple_step_move:
        return choose_next_move(self, game);
    case move_multiple_step_move_again:
        return move_again(self, game);
    case move_multiple_step_post_action:
        return offer_post_action(self, game);
    default:
        return false;
    }
}

bool move_multiple::choose_pieces(ability* self, game_state* game) {
    bool offered = false;
    for (piece* candidate : game->all_pieces) {
        // Pieces already chosen are not offered again.
        if (cells_moved.count(candidate) != 0) continue;
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        offer_piece_choice(self, game, self->player, candidate, self->desc);
        offered = true;
    }
    if (offered) {
        if (is_may_ability) offer_done(self, game, done_choosing_text);
        // True runs the ability again after the player's choice.
        return true;
    }
    // Nothing chosen and nothing left to choose: go straight to the post action.
    if (cells_moved.empty()) return offer_post_action(self, game);
    // Some pieces chosen and no candidates left: start moving at once, without another run.
    game->journal_set_int(&self->state, move_multiple_step_move);
    return choose_next_move(self, game);
}

bool move_multiple::choose_next_move(ability* self, game_state* game) {
    bool offered = false;
    for (const auto& entry : cells_moved) {
        if (entry.second != 0) continue;
        // Conditions are checked again, because the board may have changed since the piece was
        // chosen.
        if (!piece_conditions_met(piece_conditions, game, self, entry.first)) continue;
        if (offer_moves_of_piece(game, self, entry.first, dest_zone_conditions, self->player)) offered = true;
    }
    // When no unmoved piece has a destination, the post action follows and the unmoved pieces stay
    // where they are.
    if (!offered) return offer_post_action(self, game);
    // For example, one unmoved piece with num_spaces_to_move 1 gets no done choice. Two unmoved
    // pieces with is_may_ability get one, unless may_at_start_only is set.
    if ((count_unmoved() > 1 || num_spaces_to_move > 1) && is_may_ability && !may_at_start_only) {
        offer_done(self, game, done_moving_text);
    }
    return true;
}

bool move_multiple::move_again(ability* self, game_state* game) {
    bool offered = false;
    if (moving_piece != nullptr && piece_conditions_met(piece_conditions, game, self, moving_piece)) {
        offered = offer_moves_of_piece(game, self, moving_piece, dest_zone_conditions, self->player);
    }
    if (offered) {
        // This done choice ignores may_at_start_only, so the moving piece can always stop.
        if (is_may_ability) offer_done(self, game, done_moving_text);
        return true;
    }
    // The moving piece cannot go on, but others are still unmoved, so the machine returns to step
    // 2.
    if (count_unmoved() > 0) {
        // The next unmoved piece is offered when the ability runs again.
        game->journal_set_int(&self->state, move_multiple_step_move);
        game->journal_set_piece(&moving_piece, nullptr);
        return true;
    }
    return offer_post_action(self, game);
}

bool move_multiple::offer_post_action(ability* self, game_state* game) {
    // Without a piece-action post action it returns false, which ends the use without a report
    // from here.
    if (!is_piece_action_kind(post_action_type)) return false;
    if (offer_piece_actions(game, self, post_action_piece_conditions, post_action_type, false)) return true;
    // A post action exists but has no target, so the moved pieces are reported now.
    self->raise_resolved(game, moved_pieces, ability_category_type);
    return false;
}

void move_multiple::finish_move(ability* self, game_state* game, piece* moved) {
    ptr_int_map::iterator entry = cells_moved.find(moved);
    // Move effects for pieces that were not chosen are ignored.
    if (entry == cells_moved.end()) return;
    const int moves = entry->second + 1;
    game->journal_set_map_ptr_int(&cells_moved, moved, moves, false);
    // For example, with num_spaces_to_move 3, the first move gives moves 1: step 3 with this piece
    // as moving_piece. The third move gives moves 3: the piece joins moved_pieces.
    if (moves < num_spaces_to_move) {
        game->journal_set_piece(&moving_piece, moved);
        game->journal_set_int(&self->state, move_multiple_step_move_again);
    } else {
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &moved_pieces, moved);
        if (moving_piece != nullptr) game->journal_set_piece(&moving_piece, nullptr);
        // Back to step 2 while any chosen piece is unmoved; otherwise step 4.
        game->journal_set_int(&self->state,
                              count_unmoved() > 0 ? move_multiple_step_move : move_multiple_step_post_action);
    }
    // Several pieces moving one move at a time: damage dealt outside a
    // combat is handled between the moves, not after the whole use.
    if ((num_to_move >= 2 || num_to_move == -1) && !game->handle_damage_between_steps) {
        game->journal_set_bool(&game->handle_damage_between_steps, true);
    }
}

void move_multiple::on_sub_action_done(ability* self, game_state* game, action* child, bool child_more) {
    // A child that runs again reports again when it is done.
    if (child_more) return;
    switch (child->type_id) {
    case action_choose_piece::class_type_id: {
        piece* chosen = static_cast<action_choose_piece*>(child)->piece;
        // A choice without a piece changes nothing.
        if (chosen == nullptr) return;
        game->journal_set_map_ptr_int(&cells_moved, chosen, 0, true);
        // For example, with num_to_move 2 the second choice switches to moving. With -1 or 0 the
        // count never matches.
        if (static_cast<int>(cells_moved.size()) == num_to_move) {
            game->journal_set_int(&self->state, move_multiple_step_move);
        }
        return;
    }
    case action_continue_on::class_type_id:
        // Done while choosing: with nothing chosen the use reports untargeted and finishes;
        // otherwise moving begins.
        if (self->state == move_multiple_step_choose) {
            if (cells_moved.empty()) {
                self->raise_resolved_untargeted(game, ability_category_type);
                game->journal_set_int(&self->state, move_multiple_step_finished);
            } else {
                game->journal_set_int(&self->state, move_multiple_step_move);
            }
        } else if (self->state == move_multiple_step_move) {
            // Done while picking the next move ends the use and skips the post action.
            game->journal_set_int(&self->state, move_multiple_step_finished);
        } else if (self->state == move_multiple_step_move_again) {
            // The moving piece stops; the other unmoved pieces are offered next.
            game->journal_set_piece(&moving_piece, nullptr);
            game->journal_set_int(&self->state, move_multiple_step_move);
        }
        return;
    case effect_move_piece::class_type_id:
        finish_move(self, game, static_cast<effect_move_piece*>(child)->piece);
        return;
    case action_disrupt::class_type_id:
    case action_destroy::class_type_id:
    case action_sacrifice_piece::class_type_id:
    case action_banish_piece::class_type_id:
    case action_remove_piece_from_game::class_type_id:
        // Any post action completes the use and reports the moved pieces.
        self->raise_resolved(game, moved_pieces, ability_category_type);
        game->journal_set_int(&self->state, move_multiple_step_finished);
        return;
    default:
        return;
    }
}

void move_multiple::reset(ability* self, game_state* game) {
    // The count is evaluated again at each reset, so it can differ between uses.
    game->journal_set_int(&num_to_move,
                          calculation_value(num_to_move_calculation, game, self, calculation_extra::none()));
    game->journal_set_int(&self->state, move_multiple_step_choose);
    game->journal_clear_map_ptr_int(&cells_moved);
    game->journal_set_piece(&moving_piece, nullptr);
    // The list is emptied only when it has entries.
    if (!moved_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &moved_pieces, nullptr);
}
