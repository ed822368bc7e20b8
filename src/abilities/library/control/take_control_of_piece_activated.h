#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/control/take_control_of_piece.h"

// The activated form of take_control_of_piece.
class take_control_of_piece_activated : public activated_ability, public take_control_of_piece {
public:
    static const int class_type_id = ABILITY_TYPE_TAKE_CONTROL_OF_PIECE_ACTIVATED;

    take_control_of_piece_activated(piece* owner, const condition_list& piece_conditions, int expire_id,
                                    bool change_owner, bool is_may_ability, int activation_type,
                                    int activation_cost, const std::string& desc, const std::string& desc_long);
    ~take_control_of_piece_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Some X from 0 to 14 lets some piece of the game meet the piece
    // conditions (the unique and stacking tests are not made).
    bool has_valid_target(game_state* game) override;
    bool resolve(game_state* game) override;
    // For a computer player or in a search: the X from 1 to 14 for which
    // some piece meets the conditions, and X = 0 through allow_zero.
    bool get_x_payment_options(game_state* game, std::vector<int>& options, bool* allow_zero) override;

private:
    // Whether a piece of the game meets the piece conditions at an X
    // payment, set directly (outside the journal) and put back.
    bool some_piece_matches_at(game_state* game, int x);
};
