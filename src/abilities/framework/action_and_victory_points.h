#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

class calculation;

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, and it meets these conditions, victory points are
// awarded": once the chosen piece action took place and the actioned piece
// meets every victory-point condition, the controller of that piece (or,
// without for_controller, that controller's opponent) is awarded as many
// victory points as the calculation gives, through the award rule.
//
// One step: resolve offers the piece actions (and the pass of a "may"
// ability, last) and is done; the reward comes with the report of the piece
// action. The calculation and conditions are referred to, not owned.
class action_and_victory_points : public activated_ability {
public:
    static const int class_type_id = 10034;

    // A piece_action_kind value.
    int action_type;
    // The number of points; none counts as 0.
    calculation* victory_point_calculation;
    bool is_may_ability;
    // The controller of the actioned piece scores; otherwise its opponent.
    bool for_controller;
    // All must accept a piece for it to be offered.
    condition_list action_piece_conditions;
    // All must accept the actioned piece for the points to be awarded.
    condition_list victory_point_conditions;

    action_and_victory_points(piece* owner, int action_type, bool for_controller, bool is_may_ability,
                              const condition_list& action_piece_conditions,
                              const condition_list& victory_point_conditions, calculation* victory_point_calculation,
                              const std::string& desc, const std::string& desc_long, int activation_type,
                              int activation_cost);
    ~action_and_victory_points() override;

    // Offers the piece actions; always the last step.
    bool resolve(game_state* game) override;
    // The pass, or the piece action: the reward when it took place, then
    // the report.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
