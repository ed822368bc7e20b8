#pragma once

#include "abilities/framework/activated_ability.h"

// Exile: the user chooses a local enemy creature; if the owner's controller
// disrupts it during this combat, it may also be placed in an occupied
// cell.
class exile : public activated_ability {
public:
    exile(piece* owner, int activation_type, int activation_cost);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
