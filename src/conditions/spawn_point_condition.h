#pragma once

#include "conditions/condition.h"

// The restriction of a batch of encumbered spawn points: what the batch's
// points may pay for. The concrete classes answer the two tests below; this
// base refuses everything and is never made by itself.
class spawn_point_condition : public condition {
public:
    spawn_point_condition();
    ~spawn_point_condition() override;

    // May the batch's points pay for spawning the piece?
    virtual bool test_spawn_piece(game_state* game, piece* p);
    // May the batch's points pay for the ability's spawn-point cost?
    virtual bool test_spawn_ability(game_state* game, ability* a);
};
