#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

class calculation;

// "Make a special attack against a matching piece": an activated ability
// that piece files configure. Its owner (or, with player_does_attack, the
// acting player alone) attacks one piece that passes the piece conditions,
// with as many dice as the power calculation gives against that piece.
// The ability's player picks the attack among one attack per candidate;
// with opponent_chooses the opponent names the target first. See
// special_attack_single_resolve.h for the steps.
//
// The conditions and the calculation are referred to, not owned; copies
// for another piece share them.
class special_attack_single_activated : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SPECIAL_ATTACK_SINGLE_ACTIVATED;

    // Gives the dice of the attack, evaluated with the target.
    calculation* power_calculation;
    // The ABILITY_TYPE id this generic ability stands for; kept for copies.
    int ability_category;
    // A target passes all of them.
    condition_list piece_conditions;
    bool opponent_chooses;
    bool player_does_attack;
    // The piece the opponent named (journaled); null until then.
    piece* chosen_piece;
    // The text of every choice and attack: the ability's label as it was
    // when the ability was made.
    std::string ability_text;

    special_attack_single_activated(piece* owner, calculation* power_calculation,
                                    const condition_list& piece_conditions, int ability_category,
                                    bool opponent_chooses, bool player_does_attack, const std::string& desc,
                                    const std::string& desc_long, int activation_type, int activation_cost);
    ~special_attack_single_activated() override;

    // Reads the opponent's choice.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Some piece of the game is a candidate.
    bool has_valid_target(game_state* game) override;
    bool resolve(game_state* game) override;
    // The first step; the chosen piece and zone of the base are left as
    // they are.
    void reset(game_state* game) override;
    // A variable cost may be paid with X = 0: allow_zero is set; answers
    // whether the cost is variable, leaving the list as it is.
    bool get_x_payment_options(game_state* game, std::vector<int>& options, bool* allow_zero) override;
};
