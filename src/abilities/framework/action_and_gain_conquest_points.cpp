/*
 * Runs a sacrifice-then-gain-conquest-points ability in one resolve pass. resolve hands the
 * matching piece actions to the player and returns. on_sub_action_done settles the reward when the
 * chosen action reports back. The calculation is evaluated against the actioned piece, and the
 * points go to the chosen player's bonus conquest tally.
 */
#include "abilities/framework/action_and_gain_conquest_points.h"

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

action_and_gain_conquest_points::action_and_gain_conquest_points(
    piece* owner_, const condition_list& piece_conditions_, int action_type_, calculation* points_calculation_,
    bool is_may_ability_, bool opponent_gains_, int activation_type_, int activation_cost_, const std::string& desc_,
    const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_type(action_type_),
      points_calculation(points_calculation_),
      is_may_ability(is_may_ability_),
      opponent_gains(opponent_gains_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

action_and_gain_conquest_points::~action_and_gain_conquest_points() {}

bool action_and_gain_conquest_points::resolve(game_state* game) {
    // The && means the pass is offered only when some piece action was offered, so a may ability
    // with no candidate never asks to be declined.
    if (offer_piece_actions(game, this, piece_conditions, action_type, true) && is_may_ability) {
        offer_pass_on_may(game, this);
    }
    return false;
}

void action_and_gain_conquest_points::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // Intermediate reports (child_more) are ignored; only the final one settles the reward.
    if (child_more) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        raise_resolved_untargeted(game);
        return;
    }
    if (get_piece_action_target(game, child, this)) {
        const int points =
            calculation_value(points_calculation, game, this, calculation_extra::of_piece(context_piece));
        ::player* gainer = owner->controller;
        // The flip starts from the owner's controller, not from the actioned piece's controller.
        if (opponent_gains) gainer = gainer->opponent;
        game->add_bonus_conquest(gainer, points);
    }
    // Reported whether or not the action took place, so the use finishes either way.
    raise_resolved_for_piece(game, context_piece);
}
