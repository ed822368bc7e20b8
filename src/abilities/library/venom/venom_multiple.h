#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/venom_mechanic.h"
#include "conditions/condition.h"

class calculation;

// "Choose up to N matching pieces; assign venom to each": an activated
// ability that piece files configure. The player first chooses pieces of
// the game (either side, any zone) that pass the piece conditions, one at a
// time, until targets are chosen or none is left (no stopping early; a
// limit of 0 or less is never reached). Then each chosen piece that still
// passes the conditions gets the calculation's points, in the order the
// player picks. The resolution is reported once, before the last
// assignment, naming the pieces still to be served.
//
// Steps (the state, journaled): 1 choose pieces, 2 assign. The conditions
// and the calculation are referred to, not owned; a missing calculation
// assigns 0 points.
class venom_multiple : public activated_ability, private venom_mechanic {
public:
    static const int class_type_id = ABILITY_TYPE_VENOM_MULTIPLE;

    // Chosen and not yet served, in the order chosen (journaled).
    std::vector<piece*> chosen;
    int targets;
    std::string counter_name;
    condition_list piece_conditions;
    calculation* num_calculation;

    venom_multiple(piece* owner, calculation* num_calculation, int targets, const condition_list& piece_conditions,
                   const std::string& counter_name, int activation_type, int activation_cost,
                   const std::string& desc, const std::string& desc_long);
    ~venom_multiple() override;

    // Reads a chosen piece or a finished assignment.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Binds the venom rule.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    bool resolve(game_state* game) override;
    // Step 1, nothing chosen.
    void reset(game_state* game) override;
};
