#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// Riposte: whenever the owner is disrupted and put in another cell, its
// controller may move it one cell further, to a cell beside it that it may
// move to and enter, or leave it there. A step taken through Riposte is an
// ordinary move, not a disruption, so it does not trigger Riposte again.
// The ability keeps nothing between uses and hears nothing of the choice.
class riposte : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_RIPOSTE;

    explicit riposte(piece* owner);

    // The disrupted piece is the owner; nothing else is asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Offers the steps from the owner's cell and, with any, the pass; always
    // false.
    bool resolve(game_state* game) override;
};
