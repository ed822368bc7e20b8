/*
 * Implements the shared single-move rule for an ability passed in as self. resolve offers each
 * accepted piece's moves through offer_moves_of_piece and adds the pass of a "may" ability.
 * on_sub_action_done turns the chosen child into a resolution report. No state is written, so one
 * object serves every use.
 */
#include "abilities/library/moves/move_single.h"

#include "abilities/framework/ability.h"
#include "abilities/library/moves/move_destinations.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

move_single::move_single(const condition_list& piece_conditions_, const condition_list& dest_zone_conditions_,
                         int ability_category_type_, bool is_may_ability_, bool opponent_controls_,
                         bool active_player_controls_)
    : piece_conditions(piece_conditions_),
      dest_zone_conditions(dest_zone_conditions_),
      ability_category_type(ability_category_type_),
      opponent_controls(opponent_controls_),
      active_player_controls(active_player_controls_),
      is_may_ability(is_may_ability_) {}

player* move_single::passing_player(ability* self) const {
    // With opponent_controls set but no player, the null player is returned as it is.
    if (opponent_controls && self->player != nullptr) return self->player->opponent;
    return self->player;
}

bool move_single::resolve(ability* self, game_state* game) {
    // The acting player overrides the opponent for the moves.
    player* mover = active_player_controls ? game->get_acting_player() : passing_player(self);
    bool offered = false;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        if (offer_moves_of_piece(game, self, candidate, dest_zone_conditions, mover)) offered = true;
    }
    // The pass follows the moves only when at least one move was offered, so a "may" ability with
    // no legal move offers nothing at all.
    if (offered && is_may_ability) {
        player* passing = passing_player(self);
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(passing, passing, self->owner, self->desc);
        self->offer_alternative(game, pass);
    }
    // The report comes later, from on_sub_action_done, once the choice is made.
    return false;
}

void move_single::on_sub_action_done(ability* self, game_state* game, action* child) {
    if (child->type_id == action_pass_on_may::class_type_id) {
        self->raise_resolved_untargeted(game, ability_category_type);
    } else if (child->type_id == effect_move_piece::class_type_id) {
        self->raise_resolved_for_piece(game, static_cast<effect_move_piece*>(child)->piece, ability_category_type);
    }
}

bool move_single::has_valid_target(ability* self, game_state* game) const {
    return some_piece_meets(piece_conditions, game, self);
}
