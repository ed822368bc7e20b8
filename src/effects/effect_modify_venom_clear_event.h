#pragma once

#include "effects/effect.h"

class ability;

// Sets the event at which venom points are cleared (the game's
// venom_clear_event) while in force, and sets it back to the end of a
// phase when it ends: to the game's starting value, not to what it was
// before.
class effect_modify_venom_clear_event : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_MODIFY_VENOM_CLEAR_EVENT;

    // The event id venom clears at while the effect is in force; any id.
    int clear_id;

    effect_modify_venom_clear_event();

    void init(::player* controller, ability* source_, int clear_id_);

    // Another venom effect with the same event id, then the effect
    // equality.
    bool equals(const action& other) const override;
    // Sets the event (journaled) and, outside a search, says "Venom now
    // clears this turn @ event id <id>". Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Sets the event back to the end of a phase (journaled).
    void expire(game_state* game, int event_id) override;
};
