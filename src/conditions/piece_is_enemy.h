#pragma once

#include "abilities/framework/ability.h"
#include "conditions/condition.h"
#include "game/game_state.h"
#include "game/piece.h"

// A creature not controlled by whoever controls the ability's piece now,
// wherever it stands.
class piece_is_enemy : public condition {
public:
    piece_is_enemy();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;

    // The test itself, inline for the piece filter's loop.
    static bool holds(const game_state* game, const ability* source, const piece* candidate) {
        if (source == nullptr || source->owner == nullptr || source->owner->controller == nullptr) return false;
        return game->is_enemy_creature(source->owner->controller, candidate);
    }
};
