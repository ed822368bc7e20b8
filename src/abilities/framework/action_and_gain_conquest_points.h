#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

class calculation;

// "Sacrifice (banish, disrupt, destroy, remove from the game) a matching
// piece; if you do, gain conquest points this turn": once the chosen piece
// action took place, the controller of the ability's piece (or, with
// opponent_gains, that player's opponent) gets bonus conquest points for the
// turn, as many as the calculation gives for the actioned piece.
//
// One step: resolve offers the piece actions (and the pass of a "may"
// ability, last) and is done; the reward comes with the report of the piece
// action. The calculation and conditions are referred to, not owned.
class action_and_gain_conquest_points : public activated_ability {
public:
    static const int class_type_id = 10035;

    // A piece_action_kind value.
    int action_type;
    // The number of points; none counts as 0.
    calculation* points_calculation;
    bool is_may_ability;
    // The points go to the opponent of the owner's controller.
    bool opponent_gains;
    // All must accept a piece for it to be offered.
    condition_list piece_conditions;

    action_and_gain_conquest_points(piece* owner, const condition_list& piece_conditions, int action_type,
                                    calculation* points_calculation, bool is_may_ability, bool opponent_gains,
                                    int activation_type, int activation_cost, const std::string& desc,
                                    const std::string& desc_long);
    ~action_and_gain_conquest_points() override;

    // Offers the piece actions; always the last step.
    bool resolve(game_state* game) override;
    // The pass, or the piece action: the reward when it took place, then
    // the report.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
