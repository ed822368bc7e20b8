#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"

class calculation;

// "Ambush": while the owner is in play, a piece that meets every condition
// and enters a cell is attacked by the owner. The attack, with its dice
// fixed when the piece enters, is built at the trigger and is itself what is
// queued; the ability never resolves on its own.
class ambush final : public triggered_ability {
public:
    static const int class_type_id = 10007;

    // Referred to, not owned; an empty list passes every piece.
    condition_list piece_conditions;
    calculation* power_calculation;

    ambush(piece* owner, calculation* power_calculation, const condition_list& piece_conditions,
           const std::string& desc, const std::string& desc_long);
    ~ambush() override;

    bool should_trigger(game_state* game, void* event_data, bool* resolve_at_once) override;
    // Builds the attack on the entering piece.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;

protected:
    // Its test changes nothing whatever it answers: a refusal by quiet
    // trigger conditions ends the listener early.
    bool rules_out(game_state* game, void* event_data) override;
};
