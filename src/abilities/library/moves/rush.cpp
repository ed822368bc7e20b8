/*
 * Runs Rush as a three-step machine held in the ability's state field. choose_cell offers each
 * cell holding another friendly creature. move_allies offers one-cell steps for every ally there
 * that has not yet moved, plus a done choice. on_sub_action_done records the chosen cell, each
 * moved ally and the done choice. The cell and the moved list live in this object, change only
 * through the journal, and are cleared by reset.
 */
#include "abilities/library/moves/rush.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "actions/action_choose_zone.h"
#include "actions/action_continue_on.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"

namespace {

const int rush_step_choose_cell = 1;
const int rush_step_move_allies = 2;
const int rush_step_done = 3;

// Room for every piece of two full warbands.
const std::size_t rush_moved_room = 64;

}  // namespace

rush::rush(const std::string& desc) : done_text(desc + ": Done moving allies in cell"), cell(nullptr) {
    moved.reserve(rush_moved_room);
}

// Linear scan of this use's moved allies.
bool rush::was_moved(const piece* p) const { return std::find(moved.begin(), moved.end(), p) != moved.end(); }

bool rush::resolve(ability* self, game_state* game) {
    switch (self->state) {
    case rush_step_choose_cell:
        return choose_cell(self, game);
    case rush_step_move_allies:
        return move_allies(self, game);
    default:
        // After the done choice: the use ends with an untargeted report.
        self->raise_resolved(game, self->resolved_targets);
        return false;
    }
}

bool rush::choose_cell(ability* self, game_state* game) {
    piece* owner = self->owner;
    // With no owner, side is null and the friendly-creature checks run against no controller.
    const ::player* side = owner != nullptr ? owner->controller : nullptr;
    bool offered = false;
    for (zone* candidate : game->cells) {
        if (!game->zone_has_other_friendly_creature(side, owner, candidate)) continue;
        action_choose_zone* choice = game->take_pooled<action_choose_zone>();
        choice->init(self->player, candidate, self->desc);
        self->offer_alternative(game, choice);
        offered = true;
    }
    // With no qualifying cell, the use reports at once and ends without waiting.
    if (!offered) self->raise_resolved(game, self->resolved_targets);
    return offered;
}

bool rush::move_allies(ability* self, game_state* game) {
    piece* owner = self->owner;
    const ::player* side = owner != nullptr ? owner->controller : nullptr;
    bool offered = false;
    if (cell != nullptr) {
        for (piece* ally : cell->pieces) {
            // Skipping allies already in moved gives each ally at most one step per use.
            if (!game->is_other_friendly_creature(side, owner, ally) || was_moved(ally)) continue;
            for (zone* to : cell->adjacent) {
                if (!run_can_move_checks(game->can_move_checks, game, ally->controller, ally)) continue;
                // Both hooks must allow the step. For example, an ally beside three cells, one of
                // which it may not enter, gets two step offers.
                if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, ally, ally->controller, false,
                                               false)) {
                    continue;
                }
                effect_move_piece* step = game->take_pooled<effect_move_piece>();
                step->init(self->player, self, ally, to);
                self->offer_alternative(game, step);
                offered = true;
            }
        }
    }
    // When no ally can step, the use reports and returns false without a done choice; the state
    // stays at step 2.
    if (!offered) {
        self->raise_resolved(game, self->resolved_targets);
        return false;
    }
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(self->player, done_text);
    self->offer_alternative(game, done);
    return true;
}

void rush::on_sub_action_done(ability* self, game_state* game, action* child) {
    switch (child->type_id) {
    case action_choose_zone::class_type_id:
        game->journal_set_int(&self->state, rush_step_move_allies);
        // The stored cell is what move_allies reads on the next resolve.
        game->journal_set_zone(&cell, static_cast<action_choose_zone*>(child)->zone);
        return;
    case effect_move_piece::class_type_id:
        // Appending here is what makes was_moved exclude this ally from later offers.
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &moved, static_cast<effect_move_piece*>(child)->piece);
        // Damage dealt outside a combat is handled between the moves.
        if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
        return;
    case action_continue_on::class_type_id:
        game->journal_set_int(&self->state, rush_step_done);
        // The report lists the moved allies in the order they moved.
        self->raise_resolved(game, moved);
        return;
    default:
        return;
    }
}

void rush::reset(ability* self, game_state* game) {
    game->journal_set_int(&self->state, rush_step_choose_cell);
    game->journal_set_zone(&cell, nullptr);
    // The clearing entry is journaled only when the list has something in it.
    if (!moved.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &moved, nullptr);
}
