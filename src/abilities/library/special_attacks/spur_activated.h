#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/library/special_attacks/spur.h"

// Spur as a paid activation: see spur.h for the rule. Its name and rules
// text are fixed; the piece file gives only the activation type and cost.
class spur_activated : public activated_ability, public spur {
public:
    static const int class_type_id = ABILITY_TYPE_SPUR_ACTIVATED;

    spur_activated(piece* owner, int activation_type, int activation_cost);
    ~spur_activated() override;

    // Reads the choice of an ally.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
    // Step 1 and no ally.
    void reset(game_state* game) override;
};
