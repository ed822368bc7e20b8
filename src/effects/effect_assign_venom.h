#pragma once

#include <string>

#include "effects/effect.h"

class ability;
class piece;

// Puts venom on one piece through the venom rule, which arranges the
// piece's destruction once its venom reaches its spawn cost, and then
// announces the counters (EVENT_ID_COUNTER_ASSIGNED, heard by searches as
// by play; only play gets the line). The
// counter name only labels the texts: venom is the rule's one counter.
class effect_assign_venom : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_ASSIGN_VENOM;

    int amount;
    ::piece* target;  // borrowed
    std::string counter_name;

    effect_assign_venom();

    // "Assign <amount> <counter name> counters to <target>", built in the
    // storage the text already has.
    void init(::player* controller, ability* source_, ::piece* target_, int amount_,
              const std::string& counter_name_);

    // Adds amount to the target's venom (journaled, with the rule's
    // consequences), then raises EVENT_ID_COUNTER_ASSIGNED: outside a search
    // with "Assigned <amount> <counter name> counter(s) to <target>", in one
    // with the empty text. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
