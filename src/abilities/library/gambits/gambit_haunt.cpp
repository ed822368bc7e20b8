/*
 * Runs the Haunt Gambit as a step machine: resolve offers the choices of the current step, and
 * on_sub_action_done reads which child completed and journals the next step. After the
 * victory-point offer, the award listener moves the step to the cell choice. Once a cell is
 * chosen, the steps alternate between picking a new enemy piece there and stepping the current
 * one. cells_moved counts each piece's steps, so a piece that has stepped is not offered again.
 * Each change during play goes through the journal, so undo restores it.
 */
#include "abilities/library/gambits/gambit_haunt.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/gambits/gambit_offer.h"
#include "abilities/library/gambits/gambit_piece_steps.h"
#include "actions/action_choose_zone.h"
#include "actions/action_continue_on.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

namespace {
const int haunt_step_choose_cell = 4;
const int haunt_step_new_piece = 5;
const int haunt_step_same_piece = 6;
const int haunt_step_finished = 7;
}  // namespace

gambit_haunt::gambit_haunt(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_GAMBIT_HAUNT, owner_, activation_type_, activation_cost_),
      amount(amount_),
      target_cell(nullptr),
      moving_piece(nullptr) {
    desc = "Haunt Gambit " + std::to_string(amount);
    desc_long = "You may let each opponent gain 1 victory point. If you do, choose a cell with an enemy creature; "
                "you may move each enemy creature there up to " +
                std::to_string(amount) + " cells.";
    // The listener captures this; offer_gambit registers it and, in this file, only finish removes
    // it.
    award_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_victory_point_awarded(id, game, text, data);
    };
    state = gambit_step::ready;
    done_one_text = "Done this moving piece for " + desc;
    done_all_text = "Done moving pieces for " + desc;
}

void gambit_haunt::reset(game_state* game) {
    activated_ability::reset(game);
    set_gambit_step(game, this, gambit_step::ready);
    // Each field is journaled only when it is set, so resetting an untouched ability adds no
    // entries.
    if (moving_piece != nullptr) game->journal_set_piece(&moving_piece, nullptr);
    if (target_cell != nullptr) game->journal_set_zone(&target_cell, nullptr);
    if (!cells_moved.empty()) game->journal_clear_map_ptr_int(&cells_moved);
}

void gambit_haunt::on_victory_point_awarded(int, game_state* game, const std::string&, void* data) {
    // Skipping step 3 matters: gambit_step_after_offer later finds the step at 4 and answers
    // benefit_due.
    if (is_awaited_gambit_award(this, data)) set_gambit_step(game, this, haunt_step_choose_cell);
}

void gambit_haunt::offer_done(game_state* game, const std::string& text) {
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(player, text);
    offer_alternative(game, done);
}

bool gambit_haunt::finish(game_state* game) {
    drop_gambit_listener(game, &award_listener);
    return false;
}

bool gambit_haunt::resolve(game_state* game) {
    switch (state) {
    case gambit_step::ready:
        offer_gambit(game, this, &award_listener);
        return true;
    case haunt_step_choose_cell: {
        bool offered = false;
        // One zone choice is offered per cell holding an enemy creature, in the game's cell order;
        // with none, the gambit finishes at once.
        for (zone* cell : game->cells) {
            if (!game->zone_has_enemy_creature(owner->controller, cell)) continue;
            action_choose_zone* choice = game->take_pooled<action_choose_zone>();
            choice->init(player, cell, desc);
            offer_alternative(game, choice);
            offered = true;
        }
        return offered ? true : finish(game);
    }
    case haunt_step_new_piece: {
        ::player* enemy = gambit_opponent(this);
        // A piece already in cells_moved is skipped. The stop choice is added even when no piece
        // qualifies, so this step always waits for a choice.
        if (target_cell != nullptr) {
            for (piece* p : target_cell->pieces) {
                if (p->controller != enemy || cells_moved.count(p) != 0) continue;
                if (!game->is_enemy_creature(owner->controller, p) || !gambit_piece_can_step(game, p)) continue;
                offer_gambit_steps(game, this, p);
            }
        }
        offer_done(game, done_all_text);
        return true;
    }
    case haunt_step_same_piece:
        if (gambit_piece_can_step(game, moving_piece)) offer_gambit_steps(game, this, moving_piece);
        offer_done(game, done_one_text);
        return true;
    default:
        return finish(game);
    }
}

void gambit_haunt::on_sub_action_done(game_state* game, action* child, bool) {
    switch (child->type_id) {
    case action_choose_zone::class_type_id:
        set_gambit_step(game, this, haunt_step_new_piece);
        game->journal_set_zone(&target_cell, static_cast<action_choose_zone*>(child)->zone);
        return;
    case action_continue_on::class_type_id:
        // Stopping at step 5 ends all moving. Stopping at step 6 releases only the current piece,
        // which stays counted and so is not offered again.
        if (state == haunt_step_new_piece) {
            set_gambit_step(game, this, haunt_step_finished);
            if (!cells_moved.empty()) game->journal_clear_map_ptr_int(&cells_moved);
        } else {
            set_gambit_step(game, this, haunt_step_new_piece);
            game->journal_set_piece(&moving_piece, nullptr);
        }
        return;
    case effect_move_piece::class_type_id: {
        // Example with amount 2: a piece's first move counts 1, so step 6 offers it another move.
        // Its second move counts 2, equal to amount, so the piece is released and step 5 offers
        // the cell's other pieces.
        piece* moved = static_cast<effect_move_piece*>(child)->piece;
        game->journal_set_piece(&moving_piece, moved);
        const int n = count_gambit_step(game, cells_moved, moved);
        if (n == amount) {
            game->journal_set_piece(&moving_piece, nullptr);
            set_gambit_step(game, this, haunt_step_new_piece);
        } else {
            set_gambit_step(game, this, haunt_step_same_piece);
        }
        game->journal_set_bool(&game->handle_damage_between_steps, true);
        return;
    }
    default:
        break;
    }
    // Reached for the offer's children: a pass gives 7, the victory-point effect gives benefit_due
    // only when the step is already 4, and any other child gives -1.
    const int next = gambit_step_after_offer(this, child, haunt_step_choose_cell, haunt_step_finished);
    if (next < 0) return;
    // The award listener already moved the step to the cell choice.
    set_gambit_step(game, this, next == gambit_step::benefit_due ? haunt_step_choose_cell : next);
    if (child->type_id != action_pass_on_may::class_type_id) game->journal_set_bool(&game->handle_damage_between_steps, true);
}
