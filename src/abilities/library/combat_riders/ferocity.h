#pragma once

#include "abilities/framework/activated_ability.h"

// Ferocity: the user chooses a local enemy creature; if it is disrupted
// during this combat, it is marked for destruction instead. A second
// ferocity on the same enemy in one combat does nothing.
class ferocity : public activated_ability {
public:
    ferocity(piece* owner, int activation_type, int activation_cost);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
