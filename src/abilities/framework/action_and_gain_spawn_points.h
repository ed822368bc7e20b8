#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

class calculation;

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, gain spawn points": once the chosen piece action took
// place, the controller of the ability's piece (or, with
// actioned_piece_controller_gets_points, the controller of the actioned
// piece) gets as many spawn points as the calculation gives for the actioned
// piece: into its pool at once, announced outside a search, or, with
// bonus_points, as bonus points of its next spawn-point calculation.
//
// One step: resolve offers the piece actions (and the pass of a "may"
// ability, last) and is done; the reward comes with the report of the piece
// action. The calculation and conditions are referred to, not owned.
class action_and_gain_spawn_points : public activated_ability {
public:
    static const int class_type_id = 10028;

    // A piece_action_kind value.
    int action_type;
    // The number of points; none counts as 0.
    calculation* points_calculation;
    bool is_may_ability;
    // The points are bonus points of the next spawn-point calculation.
    bool bonus_points;
    // The controller of the actioned piece gets the points.
    bool actioned_piece_controller_gets_points;
    // All must accept a piece for it to be offered.
    condition_list piece_conditions;

    action_and_gain_spawn_points(piece* owner, const condition_list& piece_conditions, int action_type,
                                 calculation* points_calculation, bool is_may_ability, bool bonus_points,
                                 bool actioned_piece_controller_gets_points, int activation_type,
                                 int activation_cost, const std::string& desc, const std::string& desc_long);
    ~action_and_gain_spawn_points() override;

    // Some piece of the game meets the piece conditions; the disruption and
    // destruction permissions are not asked.
    bool has_valid_target(game_state* game) override;
    // Offers the piece actions; always the last step.
    bool resolve(game_state* game) override;
    // The pass, or the piece action: the reward when it took place, then
    // the report.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
