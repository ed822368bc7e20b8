#pragma once

#include "conditions/condition.h"

// The piece belongs (by owner, not controller) to the player on whose
// behalf the ability was last activated or triggered. Before its first use
// the ability has no such player and no piece passes.
class piece_owner_is_ability_controller : public condition {
public:
    piece_owner_is_ability_controller();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
