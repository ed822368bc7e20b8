/*
 * Holds the Spur rule shared by spur_activated and spur_triggered, which keep the step in their
 * own state and pass themselves in as self. In step 1, resolve goes through each board cell that
 * holds a targetable enemy. It offers a choice of each friendly creature there, or a no-piece
 * choice when there is none. choice_done moves to step 2 and records the ally, and step 2 attacks
 * from the ally's current cell. reset returns the step and chosen_ally to their start, both
 * journaled.
 */
#include "abilities/library/special_attacks/spur.h"

#include <algorithm>
#include <vector>

#include "abilities/framework/ability.h"
#include "abilities/framework/piece_choice_offers.h"
#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_choose_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

namespace {

const int spur_step_choose_ally = 1;
const int spur_step_attack = 2;

// An enemy creature of the side that the ability may target.
bool spur_targetable_enemy(game_state* game, ability* self, player* side, piece* p) {
    // Both the enemy test and the can_be_targeted hooks must pass, and the hooks are asked with
    // the ability as the source.
    return game->is_enemy_creature(side, p) && run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, self);
}

}  // namespace

const char* const spur::name_text = "Spur";
const char* const spur::rules_text =
    "Choose an ally in the same cell as a target enemy. This creature makes an X-power special attack against that "
    "enemy, where X is the chosen ally's power.";

spur::spur() : chosen_ally(nullptr) {}

bool spur::resolve(ability* self, game_state* game) {
    player* side = self->owner->controller;
    if (self->state == spur_step_choose_ally) {
        // At most the 25 cells: a fixed array keeps the step free of
        // allocations.
        const zone* handled[32];
        std::size_t handled_count = 0;
        const std::vector<piece*>& enemies = side->opponent->pieces;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            piece* enemy = enemies[i];
            zone* cell = enemy->zone;
            // Enemies off the board have no cell to choose an ally in.
            if (!is_board_cell(cell)) continue;
            // A cell that is already handled is skipped, so a second enemy in it adds no duplicate
            // offers.
            if (std::find(handled, handled + handled_count, cell) != handled + handled_count) continue;
            if (!spur_targetable_enemy(game, self, side, enemy)) continue;
            // A cell is marked handled only after a targetable enemy is found there, so a cell
            // whose first enemy cannot be targeted is tried again for its next enemy.
            if (handled_count < sizeof(handled) / sizeof(handled[0])) handled[handled_count++] = cell;
            bool ally_found = false;
            for (piece* p : cell->pieces) {
                if (!game->is_other_friendly_creature(side, self->owner, p)) continue;
                // Each qualifying ally becomes its own choice, shown with the ability's desc.
                offer_piece_choice(self, game, self->player, p, self->desc);
                ally_found = true;
            }
            if (!ally_found) {
                // The scratch string is rebuilt for each such cell; for example, desc "Spur" and
                // an enemy named Orc give "Spur targetting Orc".
                no_ally_text.assign(self->desc);
                no_ally_text.append(" targetting ");
                no_ally_text.append(enemy->display_name);
                // The null piece choice still moves the ability to step 2 through choice_done,
                // where a null ally ends the resolution without an attack.
                offer_piece_choice(self, game, self->player, nullptr, no_ally_text);
            }
        }
        // Waits while any choice is pending; with none offered, the resolution ends at once.
        if (!self->pending_actions.empty()) return true;
        self->raise_resolved(game, self->resolved_targets);
        return false;
    }

    if (self->state == spur_step_attack && chosen_ally != nullptr) {
        zone* cell = chosen_ally->zone;
        if (cell != nullptr) {
            for (std::size_t i = 0; i < cell->pieces.size(); ++i) {
                piece* enemy = cell->pieces[i];
                if (!spur_targetable_enemy(game, self, side, enemy)) continue;
                // The ally's power is read through the power modifiers at the moment of each
                // offer.
                const int dice = run_power_modifiers(game->power_modifiers, game, chosen_ally);
                // The attacks do not report back, because the ability ends right after offering
                // them.
                offer_owner_attack(game, self, self->desc, enemy->zone, dice, enemy, false);
            }
        }
    }
    self->raise_resolved(game, self->resolved_targets);
    return false;
}

void spur::reset(ability* self, game_state* game) {
    game->journal_set_int(&self->state, spur_step_choose_ally);
    game->journal_set_piece(&chosen_ally, nullptr);
}

void spur::choice_done(ability* self, game_state* game, action* child) {
    game->journal_set_int(&self->state, spur_step_attack);
    piece* ally = nullptr;
    // Any child that is not a piece choice leaves the ally null.
    if (child->type_id == action_choose_piece::class_type_id) ally = static_cast<action_choose_piece*>(child)->piece;
    game->journal_set_piece(&chosen_ally, ally);
}
