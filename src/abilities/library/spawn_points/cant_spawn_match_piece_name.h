#pragma once

#include "abilities/framework/activated_ability.h"

// "Supress": its player picks a name among the pieces in the opponent's
// reserves that it may target (each name offered once, in zone order); for
// the rest of the turn no miniature with exactly that name, of either side,
// may be spawned. Nothing to pick: nothing happens.
class cant_spawn_match_piece_name : public activated_ability {
public:
    static const int class_type_id = 10239;

    cant_spawn_match_piece_name(piece* owner, int activation_type, int activation_cost);
    ~cant_spawn_match_piece_name() override;

    bool resolve(game_state* game) override;
    // Announces the chosen name and files its ban to end with the turn.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
};
