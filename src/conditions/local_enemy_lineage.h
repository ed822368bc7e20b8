#pragma once

#include "conditions/condition.h"

// A creature not controlled by the current controller of the ability's
// piece stands in the piece's zone (whichever zone that is) and currently
// has the lineage; LINEAGE_NONE asks for a creature with no lineage.
// False without an ability.
class local_enemy_lineage : public condition {
public:
    // An LINEAGE_* value.
    int lineage;

    explicit local_enemy_lineage(int lineage);
    bool test_situation(game_state* game, ability* source) override;
};
