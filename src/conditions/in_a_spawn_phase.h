#pragma once

#include "conditions/condition.h"

// A spawn phase is running; with owner_controller_only, the one in which the
// current controller of the ability's piece acts.
class in_a_spawn_phase : public condition {
public:
    // Only the spawn phase in which the controller of the ability's piece
    // acts counts.
    bool owner_controller_only;

    explicit in_a_spawn_phase(bool owner_controller_only);
    bool test_situation(game_state* game, ability* source) override;
};
