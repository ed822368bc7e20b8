#pragma once

#include <string>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/venom_mechanic.h"
#include "conditions/condition.h"

class calculation;

// "Assign N venom counters to a matching piece": an activated ability that
// piece files configure. Every piece of the game (either side, any zone)
// that passes the piece conditions is offered, each with the points the
// calculation gives for it; the player picks one. The counter name only
// labels the texts: all venom abilities add to the same venom points.
//
// The conditions and the calculation are referred to, not owned. A missing
// calculation assigns 0 points.
class venom : public activated_ability, private venom_mechanic {
public:
    static const int class_type_id = ABILITY_TYPE_VENOM;

    calculation* num_calculation;
    condition_list piece_conditions;
    std::string counter_name;

    venom(piece* owner, calculation* num_calculation, const condition_list& piece_conditions,
          const std::string& counter_name, int activation_type, int activation_cost, const std::string& desc,
          const std::string& desc_long);
    ~venom() override;

    // Reports the resolution for the chosen effect's piece.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Binds the venom rule.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Offers one venom assignment per matching piece; a single step.
    bool resolve(game_state* game) override;
};
