#pragma once

#include <string>

#include "actions/action.h"

// An action that changes the rules, at once or for a while. A lasting effect
// is applied and then filed in the game state under the event at which it
// ends (game_state::add_effect_until); the game state's expiry listener then
// lets it end itself through expire.
class effect : public action {
public:
    // What made the effect (usually an ability); borrowed, may be null.
    action* source;
    std::string description;

    effect();

    // Same source (by the source's own equality), same description, and the
    // action equality; an action that is not an effect compares as an action.
    bool equals(const action& other) const override;
    // The source's text, ": " and the description; the description alone
    // without a source.
    std::string to_string() const override;
    // Ends the effect at the event it was filed under: takes back, through
    // the journal, what execute registered or set.
    virtual void expire(game_state* game, int event_id);
    // Whether the effect ends at this event.
    virtual bool can_expire(game_state* game, int event_id, void* data);

    // Runs the effect at once: execute, with the groups it offers dropped.
    // Always false.
    bool apply(game_state* game);
};
