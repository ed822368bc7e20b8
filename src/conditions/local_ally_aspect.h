#pragma once

#include "conditions/condition.h"

// Another creature controlled by the current controller of the ability's
// piece stands in the piece's zone (whichever zone that is) and currently
// has the aspect; ASPECT_NONE asks for a creature with no aspect at all.
// The tag names the aspect.
// False without an ability.
class local_ally_aspect : public condition {
public:
    // An ASPECT_* value.
    int aspect;

    explicit local_ally_aspect(int aspect);
    bool test_situation(game_state* game, ability* source) override;
};
