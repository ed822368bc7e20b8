/*
 * Holds the steps shared by the assign-damage abilities. It acts on the ability passed in as self
 * and keeps its own journaled data (the saved cell and the damaged pieces) beside it. Step 1 saves
 * the owner's cell and offers the piece actions. on_sub_action_done moves to step 2 once the
 * chosen action took place. Step 2 offers one damage assignment per eligible enemy creature in the
 * saved cell, and each finished assignment adds its piece to damaged_pieces so the next pass skips
 * it. The use reports once no assignment is left.
 */
#include "abilities/framework/action_and_assign_damage.h"

#include <algorithm>

#include "abilities/catalogue/ability_damage_source_flags.h"
#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "actions/action_assign_damage.h"
#include "actions/piece_action_target.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

const int assign_step_offer = 1;
const int assign_step_damage = 2;
const int assign_step_done = 3;

// Room for every piece of two full warbands.
const std::size_t damaged_pieces_room = 64;

}  // namespace

action_and_assign_damage::action_and_assign_damage(const condition_list& piece_conditions_,
                                                   calculation* damage_calculation_, int ability_category_type_,
                                                   int action_type_)
    : piece_conditions(piece_conditions_),
      damage_zone(nullptr),
      damage_calculation(damage_calculation_),
      ability_category_type(ability_category_type_),
      action_type(action_type_) {
    damaged_pieces.reserve(damaged_pieces_room);
}

bool action_and_assign_damage::resolve(game_state* game, ability* self) {
    if (self->state == assign_step_offer) {
        // An owner that is off the board has no cell to damage, so nothing is offered and the call
        // returns false.
        if (!is_board_cell(self->owner->zone)) return false;
        game->journal_set_zone(&damage_zone, self->owner->zone);
        return offer_piece_actions(game, self, piece_conditions, action_type, true);
    }
    if (self->state != assign_step_damage) return false;
    // With no saved cell, the use reports at once with the pieces damaged so far.
    if (damage_zone == nullptr) {
        self->raise_resolved(game, damaged_pieces, ability_category_type);
        return false;
    }

    ::player* side = self->owner->controller;
    ::player* enemy = side->opponent;
    // Evaluated on every pass, with the context piece as extra, so the amount can change between
    // one assignment and the next.
    const int damage =
        calculation_value(damage_calculation, game, self, calculation_extra::of_piece(self->context_piece));
    const int source_flags = ability_damage_source_flags(self);
    for (piece* candidate : damage_zone->pieces) {
        if (candidate->controller != enemy) continue;
        // A piece already in damaged_pieces is skipped, so each piece takes damage at most once
        // per use.
        if (std::find(damaged_pieces.begin(), damaged_pieces.end(), candidate) != damaged_pieces.end()) continue;
        if (!run_can_assign_damage_checks(game->can_assign_damage_checks, game, candidate, source_flags)) continue;
        if (!game->is_enemy_creature(side, candidate)) continue;
        action_assign_damage* assignment = game->take_pooled<action_assign_damage>();
        assignment->init(self->player, self, candidate, damage);
        self->offer_alternative(game, assignment);
    }
    // Example: two eligible creatures give two alternatives. After one is chosen it joins
    // damaged_pieces, the next pass offers one, and the pass after that finds none and reports.
    if (!self->pending_actions.empty()) return true;
    self->raise_resolved(game, damaged_pieces, ability_category_type);
    return false;
}

void action_and_assign_damage::on_sub_action_done(game_state* game, action* child, bool child_more, ability* self) {
    if (child_more) return;
    if (child->type_id == action_assign_damage::class_type_id) {
        // The step stays at 2, so resolve runs again and offers the creatures that are left.
        game->journal_piece_list(STATE_CHANGE_OP_ADD, &damaged_pieces, static_cast<action_assign_damage*>(child)->piece);
        return;
    }
    if (get_piece_action_target(game, child, self)) {
        game->journal_set_int(&self->state, assign_step_damage);
        return;
    }
    game->journal_set_int(&self->state, assign_step_done);
    self->raise_resolved(game, damaged_pieces, ability_category_type);
}

void action_and_assign_damage::reset(game_state* game, ability* self) {
    game->journal_set_int(&self->state, assign_step_offer);
    // The list is emptied only when it holds pieces, which avoids a journal entry for a list that
    // is already empty.
    if (!damaged_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &damaged_pieces, nullptr);
}
