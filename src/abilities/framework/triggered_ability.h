#pragma once

#include <string>

#include "abilities/framework/ability.h"
#include "journal/events/event_listener.h"

class effect;

// An ability that acts by itself when something happens. Bound once, it
// listens for its trigger event for the whole game; each occurrence that
// passes can_use, is_active and the trigger conditions is reported and then
// queued for the players to resolve (or, without queue_on_trigger, resolved
// within the event's delivery).
class triggered_ability : public ability {
public:
    // Queue the resolution (true) or resolve at once within the event.
    bool queue_on_trigger;
    // on_trigger bound to this ability; filled and registered by bind.
    event_listener trigger_callback;
    // The EVENT_ID_* value listened to.
    int trigger_event;
    // Trigger conditions, all of which must pass.
    condition_list trigger_conditions;
    // A waiting effect that a trigger condition has prepared during the
    // running trigger test, to hold the resolution back (see
    // trigger_blade_ability_activated). The listener puts it in force, until
    // the end of the turn, only once every trigger condition has passed.
    // Null outside a trigger test; not journaled, as it never outlives one.
    effect* held_resolution;

    // With the given trigger conditions (the list is copied).
    triggered_ability(int type_id, piece* owner, int trigger_event, const condition_list& trigger_conditions);
    // With the default trigger condition: the owner stands on the board.
    triggered_ability(int type_id, piece* owner, int trigger_event);
    ~triggered_ability() override;

    // "Resolve ", the owner's name and "'s ability", then " '" + desc + "'"
    // when desc is not empty: the label of the queued resolution.
    std::string to_string() const override;
    // One resolve step; offers the step's alternatives as one group.
    bool execute(game_state* game, action_group_list& out) override;
    // Binds on_trigger and registers it for the trigger event (journaled).
    // No duplicate test: binding twice registers twice. The main game logs,
    // outside a search, each trigger condition that cannot read the data of
    // the trigger event ("Trigger condition <description> cannot read event
    // <id>; ability <desc> will not trigger"); such a condition answers
    // false.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // The ability is among the owner's current triggered abilities.
    bool is_active(game_state* game) override;

    // Every trigger condition passes. All are asked, in list order, even
    // after one has failed; a condition may clear the resolve flag.
    virtual bool should_trigger(game_state* game, void* event_data, bool* resolve);
    // Prepares a new resolution; nothing in the base.
    virtual void reset(game_state* game, void* event_data);
    // One resolve step: acts and/or fills pending_actions, sets the next
    // step through the journal, and answers true while steps remain.
    virtual bool resolve(game_state* game) = 0;

    // The listener body.
    void on_trigger(int event_id, game_state* game, const std::string& text, void* event_data);
    // Called by a trigger condition during the test: the effect, initialised
    // and not yet in force, is to be applied and filed once the whole list
    // has passed.
    void hold_resolution(effect* waiting);
    // The ability triggers when its own piece comes into play.
    bool is_cip() const;

protected:
    // Whether should_trigger is sure to refuse the occurrence and to change
    // nothing while refusing it. The listener then ends before can_use,
    // is_active and the clearing of the context, which change nothing
    // either when the context is clear: most occurrences an ability hears
    // are not its own (another piece enters play, another ability
    // resolves), and the dear tests need not be asked to learn so. The base
    // does not know the class's test and answers false; a class whose
    // should_trigger changes nothing, whatever it answers, once its trigger
    // conditions change nothing, answers quietly_refused, or
    // conditions_refuse when it keeps the base should_trigger (and is
    // final, so that no subclass gives it another test).
    virtual bool rules_out(game_state* game, void* event_data);
    // The trigger conditions change nothing when tested (quiet_conditions)
    // and should_trigger refuses the occurrence.
    bool quietly_refused(game_state* game, void* event_data);
    // For a class that keeps the base should_trigger: the trigger conditions
    // are quiet and one of them fails. As the tests change nothing, those
    // after the first failure are not asked.
    bool conditions_refuse(game_state* game, void* event_data);
    // Every trigger condition is of a kind whose test only reads: it leaves
    // no piece or zone in the context, holds no resolution back and keeps
    // the resolve flag. Set by bind, which registers the listener.
    bool quiet_conditions;

private:
    // Scratch list of is_active, and whether it is in use.
    std::vector<triggered_ability*> current_abilities;
    bool asking_current;
};
