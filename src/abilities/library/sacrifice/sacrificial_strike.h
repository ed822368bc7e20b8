#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// "Sacrificial Strike X": when its owner is sacrificed, its controller picks
// one enemy creature of the zone the owner was sacrificed from, which the
// owner then attacks with X dice. Every creature that may be targeted is
// offered as an attack of its own; there is no declining.
class sacrificial_strike : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_SACRIFICIAL_STRIKE;

    // The attack's dice.
    int amount;
    // The zone the owner was last sacrificed from (journaled); null before
    // the first trigger.
    ::zone* sacrificed_from;

    sacrificial_strike(piece* owner, int amount);
    ~sacrificial_strike() override;

    // The owner was sacrificed; the trigger conditions are not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the zone left.
    void reset(game_state* game, void* event_data) override;
    // Offers the attacks, without a parent.
    bool resolve(game_state* game) override;
};
