#pragma once

#include "abilities/framework/triggered_ability.h"

// "Charge X": when the owner enters a cell that holds an enemy creature, it
// is queued, and then offers one X-dice attack by the owner on each enemy
// creature of its cell that it may target; its controller makes one.
class charge final : public triggered_ability {
public:
    static const int class_type_id = 10212;

    // The dice of the attack.
    int amount;

    charge(piece* owner, int amount);
    ~charge() override;

    bool should_trigger(game_state* game, void* event_data, bool* resolve_at_once) override;
    bool resolve(game_state* game) override;

protected:
    // Its test changes nothing whatever it answers: with quiet trigger
    // conditions, another piece entering a cell, or a refusal, ends the
    // listener early.
    bool rules_out(game_state* game, void* event_data) override;
};
