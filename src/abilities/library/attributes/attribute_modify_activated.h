#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"

class calculation;

// "Matching pieces gain the amount in power, defense or life until the
// event": when it resolves, the calculation is evaluated once, and an
// effect that adds that fixed amount to the chosen attributes of every
// piece meeting the piece conditions (asked anew at each computation) is
// put in force and filed to end at the expiry event. The effect outlives
// the owner's stay in play. One step, no choice.
//
// The calculation and conditions are referred to, not owned.
class attribute_modify_activated : public activated_ability {
public:
    static const int class_type_id = 10039;

    // The EVENT_ID_* value at which the effect ends.
    int expire_id;
    ::calculation* calculation;
    std::vector<int> attribute_types;
    condition_list piece_conditions;

    attribute_modify_activated(piece* owner, ::calculation* calculation, const condition_list& piece_conditions,
                               const std::vector<int>& attribute_types, int expire_id, int activation_type,
                               int activation_cost, const std::string& desc, const std::string& desc_long);
    ~attribute_modify_activated() override;

    // Applies and files the effect and reports the resolution (without
    // targets). An expiry event without an expiry list (which the piece-file
    // builder refuses) would leave the effect in force for good: then no
    // effect is made, and the resolution is still reported.
    bool resolve(game_state* game) override;
};
