#pragma once

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;
class zone;

// Replaces the disruption of one target: a hook in layer 0 of the
// disruption list takes over when the target is disrupted. When the target
// may be destroyed, it is not moved and no disruption event is raised;
// instead one action is queued for the effect's controller to run after the
// current one: marking the target for destruction in the running combat
// (mark_only) or destroying it. When it may not be destroyed, it is
// disrupted as usual, to the chosen destination, by a nested disruption in
// which this hook stands aside.
//
// The effect keeps no source: its description quotes the source's text
// instead ("Destroy creature if target disrupted : " and the text).
class effect_destroy_if_target_disrupted : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_DESTROY_IF_TARGET_DISRUPTED;

    // Bound once to hook; layer 0 of the list holds its address while the
    // effect is in force.
    piece_disrupted_hook hook_function;
    // Set while the hook runs, so that the nested disruption passes it by.
    // Not journaled: it is false between calls.
    bool busy;
    bool mark_only;
    ::piece* target;  // borrowed

    effect_destroy_if_target_disrupted();

    void init(::player* controller, ability* source_, ::piece* target_, bool mark_only_);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // For the target, takes the disruption over as described above and
    // answers true; for any other piece, or while busy, answers false.
    bool hook(game_state* game, ::piece* disrupted, ::zone* destination);

private:
    source_text_cache source_text;
};
