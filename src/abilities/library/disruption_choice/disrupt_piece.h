#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"

// Activated: disrupts one piece of the game that matches the piece
// conditions, chosen among every such piece that may be disrupted (marked
// for the combat's disruption inside a combat). With is_may_ability the
// player may pass instead.
class disrupt_piece : public activated_ability {
public:
    condition_list piece_conditions;
    bool is_may_ability;

    disrupt_piece(piece* owner, const condition_list& piece_conditions, bool is_may_ability, int activation_type,
                  int activation_cost, const std::string& desc, const std::string& desc_long);

    // Offers the choices; one step, always false.
    bool resolve(game_state* game) override;
    // A pass reports an untargeted resolution; any other child reported
    // here, the resolution for its piece.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
