#pragma once

#include <string>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/events/event_listener.h"

class ability;

// Holds an action back until another ability has resolved: once executed,
// it listens for EVENT_ID_ABILITY_RESOLVED, and when the report names the
// awaited ability it queues the held action (its source) as a group of its
// own and stops listening. Expiring first stops the listening too, and the
// held action is then never resolved. A triggered ability that triggers on
// the activation of a blade ability waits this way for the blade ability.
class effect_resolve_when_triggering_ability_resolves : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_RESOLVE_WHEN_TRIGGERING_ABILITY_RESOLVES;

    // Bound once to on_ability_resolved; registered from execute until the
    // awaited resolution comes or the effect expires.
    event_listener listener_function;
    // The ability whose resolution is awaited; borrowed.
    ability* triggering_ability;
    // The wait is over (journaled): the resolution came, or the effect
    // expired.
    bool finished;

    effect_resolve_when_triggering_ability_resolves();

    // The source is the action to resolve. The description is "Resolve ",
    // the source's text, " when ", the awaited ability's text and
    // " resolves". Registers nothing.
    void init(::player* controller, action* source_, ability* triggering_ability_);

    // Starts listening, on behalf of this effect, and journals finished as
    // false. Always false; offers nothing.
    bool execute(game_state* game, action_group_list& out) override;
    // Stops listening, unless the wait is already over.
    void expire(game_state* game, int event_id) override;

    // Hears a resolution: for the awaited ability, queues the source as a
    // one-action group, then stops listening (journaled).
    void on_ability_resolved(int event_id, game_state* game, const std::string& text, void* data);

private:
    // Stops listening and marks the wait as over.
    void finish(game_state* game);

    source_text_cache source_text;
    source_text_cache triggering_text;
};
