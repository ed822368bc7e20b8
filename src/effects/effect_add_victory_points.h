#pragma once

#include "effects/effect.h"

class ability;

// Awards victory points to a player through the victory-point rule, which
// may change the amount and never takes a total below 0. The gambits offer
// it as their cost, so it is taken from the game's pool during searches.
class effect_add_victory_points : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ADD_VICTORY_POINTS;

    int amount;
    ::player* receiving_player;  // borrowed

    effect_add_victory_points();

    // Sets the fields and the description "<receiver> gains <amount>
    // victory point(s)", built in the storage the text already has, so that
    // a warm search step allocates nothing for it.
    void init(::player* controller, ability* source_, ::player* receiving_player_, int amount_);

    // Awards amount to the receiving player (journaled), which notifies
    // EVENT_ID_VICTORY_POINT_AWARDED and, outside a search, reports the
    // award. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
