#pragma once

#include "conditions/condition.h"

// The player is the one the asking ability acts for, whoever owns or
// controls the piece. The piece plays no part. Without an ability: false.
class player_is_ability_controller : public condition {
public:
    player_is_ability_controller();
    bool test_player(game_state* game, ability* source, piece* p, player* candidate) override;
};
