#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

class activated_ability;

// "If a matching piece was <sacrificed / banished / disrupted / destroyed>
// during the combat, <nested ability>": from the declaration of attackers to
// the end of the combat the ability watches for the piece action, by
// whomever it is done; when the combat ends and one was seen (or always,
// with invert_condition) it offers its nested activated ability once, which
// then resolves unpaid, with no activation of its own.
//
// It triggers on every declaration of attackers in a combat (a strike's or
// a deathblow's, never a special attack's) and resolves at once,
// offering nothing: that resolution starts the watching (step 1). The end
// of the combat queues it with step 2, which offers the nested ability.
class activated_ability_if_action_during_combat : public triggered_ability {
public:
    static constexpr int class_type_id = 10044;

    // on_combat_event bound to this ability: the one listener registered
    // for the end of the combat and for every watched event.
    event_listener combat_listener;
    // A matching piece action was seen in the current combat (journaled).
    bool happened;
    // Offer the nested ability at the end of the combat even when nothing
    // was seen.
    bool invert_condition;
    // The watched piece action, a piece_action_kind value. Removal from the
    // game, and any value that is none of them, watches nothing.
    int action_type;
    // Every one must accept the piece of a watched event. The ability keeps
    // the pointers, never the conditions.
    condition_list piece_conditions;
    // Offered at the end of the combat; its parent ability is this one. Not
    // owned; without it nothing is offered.
    activated_ability* nested_ability;

    activated_ability_if_action_during_combat(piece* owner, const condition_list& piece_conditions, int action_type,
                                              bool invert_condition, const condition_list& trigger_conditions,
                                              activated_ability* nested_ability, const std::string& desc,
                                              const std::string& desc_long);
    ~activated_ability_if_action_during_combat() override;

    // The trigger conditions, for the declarations of a strike and of its
    // deathblows; a special attack's declaration is refused, as a special
    // attack is no combat and never ends one.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // A strike's declaration starts a new watch: nothing seen yet. A
    // deathblow's declaration while the ability is watching (within the
    // same combat) changes nothing.
    void reset(game_state* game, void* event_data) override;
    // Step 1 starts the watching; step 2 offers the nested ability.
    bool resolve(game_state* game) override;

    // The listener: notes a watched piece action of a matching piece, and
    // at the end of the combat stops watching and, when due, queues the
    // offer.
    void on_combat_event(int event_id, game_state* game, const std::string& text, void* data);

    // Whether the ability is watching a combat now.
    bool is_watching(const game_state* game) const;

private:
    // The events watched for the action type (none, one or two), in the
    // order they are registered.
    int watched_events(int* out) const;
    // The piece of a watched event's data.
    static piece* piece_of_event(int event_id, void* data);
};
