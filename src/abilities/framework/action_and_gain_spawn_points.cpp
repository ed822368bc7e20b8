/*
 * Runs a sacrifice-then-gain-spawn-points ability in one resolve pass. resolve offers the matching
 * piece actions and returns. on_sub_action_done pays out when the chosen action reports back. The
 * gainer and the kind of points are chosen there from the two flags. The calculation is evaluated
 * against the actioned piece.
 */
#include "abilities/framework/action_and_gain_spawn_points.h"

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "players/spawn_pool.h"

action_and_gain_spawn_points::action_and_gain_spawn_points(
    piece* owner_, const condition_list& piece_conditions_, int action_type_, calculation* points_calculation_,
    bool is_may_ability_, bool bonus_points_, bool actioned_piece_controller_gets_points_, int activation_type_,
    int activation_cost_, const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_type(action_type_),
      points_calculation(points_calculation_),
      is_may_ability(is_may_ability_),
      bonus_points(bonus_points_),
      actioned_piece_controller_gets_points(actioned_piece_controller_gets_points_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

action_and_gain_spawn_points::~action_and_gain_spawn_points() {}

bool action_and_gain_spawn_points::has_valid_target(game_state* game) {
    return some_piece_meets(piece_conditions, game, this);
}

bool action_and_gain_spawn_points::resolve(game_state* game) {
    // The pass is asked for only when a piece action was actually offered.
    if (offer_piece_actions(game, this, piece_conditions, action_type, true) && is_may_ability) {
        offer_pass_on_may(game, this);
    }
    return false;
}

void action_and_gain_spawn_points::on_sub_action_done(game_state* game, action* child, bool child_more) {
    if (child_more) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        raise_resolved_untargeted(game);
        return;
    }
    // False when the action did not take place; then no points are given, but the piece is still
    // reported below.
    if (get_piece_action_target(game, child, this)) {
        const int points =
            calculation_value(points_calculation, game, this, calculation_extra::of_piece(context_piece));
        ::player* gainer = actioned_piece_controller_gets_points ? context_piece->controller : owner->controller;
        if (bonus_points) {
            game->add_bonus_spawn_points(gainer, points);
        } else {
            // Pools are indexed by side: 0 for the silver player, 1 for the other.
            game->spawn_pools[gainer->is_silver ? 0 : 1]->add_points(game, points, true);
        }
    }
    // Reported for the piece whether or not points were given.
    raise_resolved_for_piece(game, context_piece);
}
