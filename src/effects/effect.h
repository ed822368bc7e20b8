#pragma once

#include <string>

#include "actions/action.h"
#include "effects/effect_type_ids.h"

// An action that changes the rules, at once or for a while. A lasting effect
// is applied and then filed in the game state under the event at which it
// ends (game_state::add_effect_until); the game state's expiry listener then
// lets it end itself through expire.
//
// A pooled effect class (type ids from 5501 on) is built like this:
// - it names its id in class_type_id and sets type_id to it in its
//   constructor, which takes no arguments, sets its default description and
//   binds each hook or listener function member to the object once for the
//   object's life;
// - a creator takes an object with game_state::take_pooled<X>() (the object
//   put back last, or a new one, filed under the current search depth) and
//   calls one of the class's init operations, which start with init_base and
//   then set every field the class reads, so a reused object behaves like a
//   new one;
// - the creator runs it (apply), offers it as a choice, or queues it, and
//   files a lasting one with game_state::add_effect_until;
// - execute registers the hooks with register_hook (hooks/hook_registration.h)
//   and the listeners with register_listener (events/listener_registration.h),
//   always passing the effect as the owner; expire removes them with
//   unregister_hook and unregister_listener (removing what is not registered
//   does nothing). Every one of these steps is journaled.
// While an effect is filed for expiry or holds a registration, the game state
// keeps it out of its pool; once it has expired, or its filing and
// registrations have been undone, it goes back to the pool when its depth's
// temporaries are released.
class effect : public action {
public:
    static const int class_type_id = EFFECT_TYPE_BASE;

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

protected:
    // The part of every init that the base owns: the controller becomes the
    // acting player, the parent is cleared and the source is kept.
    void init_base(::player* controller, action* source_);
};
