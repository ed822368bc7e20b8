#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "conditions/condition.h"

class calculation;

// "Choose a cell; make a special attack against up to N matching pieces in
// it": an activated ability that piece files configure. The ability's
// player chooses one cell of the board that passes the cell conditions
// (seen from the owner), then pieces in that cell that pass the piece
// conditions, one at a time, up to num_pieces; then the owner attacks each
// chosen piece in turn, in the order the player picks, with dice evaluated
// against each target just before each pick (see special_attack_steps.h).
//
// num_pieces, computed at each activation: -1 takes every matching piece
// of the cell without a choice (a "may" ability offers them all instead);
// -2 lets the player stop at will; 0 asks for at least one piece; any other
// value is the number to choose. A "may" ability still chooses a cell, and
// may then stop choosing pieces at any time, before the first piece too.
//
// Steps (the state, journaled): 1 choose a cell, 2 choose pieces, 3
// attack, 4 declined. The conditions and calculations are referred to, not
// owned.
class special_attack_multiple_chosen_cell : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SPECIAL_ATTACK_MULTIPLE_CHOSEN_CELL;

    // The cell chosen in step 1 (journaled); null until then.
    ::zone* chosen_cell;
    // The pieces chosen and not yet attacked, in the order chosen
    // (journaled).
    std::vector<piece*> chosen_pieces;
    condition_list piece_conditions;
    condition_list cell_conditions;
    // The limit of the running resolution (journaled); 0 until the first.
    int num_pieces;
    // The ABILITY_TYPE id this generic ability stands for; kept for copies.
    int ability_category;
    calculation* power_calculation;
    calculation* num_pieces_calculation;
    bool is_may_ability;
    // desc + ": Done choosing pieces".
    std::string done_text;

    special_attack_multiple_chosen_cell(piece* owner, calculation* num_pieces_calculation,
                                        const condition_list& piece_conditions,
                                        const condition_list& cell_conditions, calculation* power_calculation,
                                        int ability_category, bool is_may_ability, const std::string& desc,
                                        const std::string& desc_long, int activation_type, int activation_cost);
    ~special_attack_multiple_chosen_cell() override;

    // Reads the chosen cell, a chosen piece, the end of choosing or a
    // finished attack.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    // Step 1, no cell, nothing chosen, and the limit evaluated.
    void reset(game_state* game) override;
};
