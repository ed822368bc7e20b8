#pragma once

#include "effects/effect.h"
#include "journal/events/event_listener.h"

// A lasting listener effect for tests, pooled under the id of an effect
// class that no ability creates. Once applied it listens for one event and
// counts what it hears until it ends.
class test_listener_effect : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_LOCAL_ADJACENT_ALLIES_POWER_MODIFY;

    int event_id;
    // Where the listener counts the events it hears; may be null.
    int* heard;
    event_listener listener_function;

    test_listener_effect();
    void init(::player* controller, action* source_, int listened_event, int* heard_count);
    // Registers the listener, on behalf of this effect.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the listener.
    void expire(game_state* game, int event_id) override;
};
