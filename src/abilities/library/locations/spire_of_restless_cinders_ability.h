#pragma once

#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// The rule of the location Spire of Restless Cinders: while it is in play, a
// player who would skip his spawn phase keeps it when he controls a creature
// in the Spire's cell, whoever controls the Spire. It sits in the modify
// layer of the spawn-phase list, after the default rule and the replacing
// answers, so it can only turn "skips" into "gets"; a restricting answer
// after it still has the last word.
class spire_of_restless_cinders_ability : public static_hook_ability<bool_player_hook> {
public:
    explicit spire_of_restless_cinders_ability(piece* owner);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Turns a refused phase into a granted one when the asked player
    // controls a creature in the owner's cell; otherwise no answer and the
    // answer unchanged.
    bool hook(bool* out, game_state* game, ::player* asked);
};
