/*
 * Runs a sacrifice-then-award-victory-points ability in one resolve pass. resolve offers the piece
 * actions, plus a pass for a may ability. on_sub_action_done checks the actioned piece against the
 * victory-point conditions, evaluates the calculation and hands the points to award_victory_points
 * for the chosen scorer. The piece is reported in every case except a pass.
 */
#include "abilities/framework/action_and_victory_points.h"

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/victory_point_award.h"
#include "players/player.h"

action_and_victory_points::action_and_victory_points(piece* owner_, int action_type_, bool for_controller_,
                                                     bool is_may_ability_,
                                                     const condition_list& action_piece_conditions_,
                                                     const condition_list& victory_point_conditions_,
                                                     calculation* victory_point_calculation_,
                                                     const std::string& desc_, const std::string& desc_long_,
                                                     int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_type(action_type_),
      victory_point_calculation(victory_point_calculation_),
      is_may_ability(is_may_ability_),
      for_controller(for_controller_),
      action_piece_conditions(action_piece_conditions_),
      victory_point_conditions(victory_point_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

action_and_victory_points::~action_and_victory_points() {}

bool action_and_victory_points::resolve(game_state* game) {
    // The pass is offered only when some piece action was offered.
    if (offer_piece_actions(game, this, action_piece_conditions, action_type, true) && is_may_ability) {
        offer_pass_on_may(game, this);
    }
    return false;
}

void action_and_victory_points::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // Only the final report of the piece action is read.
    if (child_more) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        raise_resolved_untargeted(game);
        return;
    }
    if (get_piece_action_target(game, child, this) &&
        piece_conditions_met(victory_point_conditions, game, this, context_piece)) {
        // Evaluated with no extra, so unlike the spawn and conquest forms the amount is not
        // computed from the actioned piece.
        const int points = calculation_value(victory_point_calculation, game, this, calculation_extra::none());
        ::player* scorer = context_piece->controller;
        // Example: the owner's side sacrifices an opposing piece without for_controller; the
        // actioned piece's controller is the opponent, so its opponent, the owner's side, scores.
        if (!for_controller) scorer = scorer->opponent;
        // The game's award modifiers and this ability are passed along with the points and the
        // scorer.
        award_victory_points(game->victory_point_award_modifiers, game, points, scorer, this);
    }
    // Reported whether or not points were awarded.
    raise_resolved_for_piece(game, context_piece);
}
