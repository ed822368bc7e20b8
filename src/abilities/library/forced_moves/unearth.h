#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

class zone;

// Unearth: the player may put creatures from the graveyard of the owner's
// controller into the owner's cell, one per choice, offered again until the
// player passes. Each creature put there leaves the game (for its owner's
// out-of-play zone) at the end of the turn, wherever it is then.
class unearth : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_UNEARTH;

    // The zone the creatures are put into: the owner's at the offer
    // (journaled).
    ::zone* target_zone;

    unearth(piece* owner, int activation_type, int activation_cost);
    ~unearth() override;

    // A pass ends the machine; a creature put in gets its removal at the
    // end of the turn and is reported.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Step 1 offers each graveyard creature that may enter, and the pass.
    bool resolve(game_state* game) override;
    // Step 1, no target zone.
    void reset(game_state* game) override;
};
