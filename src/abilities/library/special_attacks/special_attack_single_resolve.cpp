/*
 * Implements the shared operations of the single-target special attack for its activated and
 * triggered forms. Each form calls them with its own state and fields. reset picks the first step,
 * and resolve either offers the opponent a choice of target or offers attacks directly.
 * choice_done stores the opponent's pick and moves to the attack step.
 */
#include "abilities/library/special_attacks/special_attack_single_resolve.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/piece_choice_offers.h"
#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_choose_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

namespace {

const int single_step_opponent_names = 1;
const int single_step_attack = 2;

}  // namespace

bool special_attack_single_resolve(game_state* game, const calculation* power_calculation, ability* self,
                                   const condition_list& piece_conditions, bool opponent_chooses,
                                   bool player_does_attack, piece* chosen_piece, const std::string& ability_text) {
    if (opponent_chooses && self->state == single_step_opponent_names) {
        // The choice goes to the opponent of the ability's player. With no candidate the resolved
        // event is raised and the resolution ends.
        if (offer_matching_pieces(self, game, piece_conditions, self->player->opponent, ability_text) > 0) return true;
        self->raise_resolved(game, self->resolved_targets);
        return false;
    }

    if (opponent_chooses) {
        // The named piece is attacked whether or not it still passes the
        // conditions; a step reached without a named piece attacks nothing.
        if (chosen_piece == nullptr) return false;
        // The dice are evaluated against the named piece at attack time, so changes since the
        // naming count.
        const int dice = special_attack_dice(game, self, power_calculation, chosen_piece);
        offer_owner_attack(game, self, ability_text, chosen_piece->zone, dice, chosen_piece, false);
        return false;
    }

    // The acting player is fetched once, before the loop; it stays null when the owner makes the
    // attacks.
    player* acting = player_does_attack ? game->get_acting_player() : nullptr;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        const int dice = special_attack_dice(game, self, power_calculation, candidate);
        if (player_does_attack) {
            offer_player_attack(game, self, ability_text, acting, dice, candidate);
        } else {
            // Owner attacks start in the candidate's own cell, not the owner's.
            offer_owner_attack(game, self, ability_text, candidate->zone, dice, candidate, false);
        }
    }
    self->raise_resolved(game, self->resolved_targets);
    return false;
}

// The named piece is cleared only with opponent_chooses, because only that path reads it.
void special_attack_single_reset(game_state* game, ability* self, bool opponent_chooses, piece** chosen_piece) {
    if (opponent_chooses) {
        game->journal_set_piece(chosen_piece, nullptr);
        game->journal_set_int(&self->state, single_step_opponent_names);
    } else {
        game->journal_set_int(&self->state, single_step_attack);
    }
}

void special_attack_single_choice_done(game_state* game, ability* self, action* child, piece** chosen_piece) {
    piece* named = nullptr;
    // A child that is not a piece choice leaves the named piece null, so the attack step that
    // follows attacks nothing.
    if (child->type_id == action_choose_piece::class_type_id) named = static_cast<action_choose_piece*>(child)->piece;
    game->journal_set_piece(chosen_piece, named);
    game->journal_set_int(&self->state, single_step_attack);
}

bool special_attack_single_has_candidate(game_state* game, ability* self, const condition_list& piece_conditions) {
    for (piece* candidate : game->all_pieces) {
        if (piece_conditions_met(piece_conditions, game, self, candidate)) return true;
    }
    return false;
}
