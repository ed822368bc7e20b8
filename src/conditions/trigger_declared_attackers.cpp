/*
 * Trigger filter on the declared-attackers event: it casts the data to the declaration record,
 * optionally refuses attacks that are not regular, then passes at the first attacker matching the
 * filter.
 */
#include "conditions/trigger_declared_attackers.h"

#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"

trigger_declared_attackers::trigger_declared_attackers(const condition_list& piece_conditions_, bool combat_only_)
    : condition("trigger on declared attacker(s)"), piece_conditions(piece_conditions_), combat_only(combat_only_) {
    type_id = CONDITION_TYPE_TRIGGER_DECLARED_ATTACKERS;
}

// The listed conditions belong to the program, not to this list.
trigger_declared_attackers::~trigger_declared_attackers() {}

bool trigger_declared_attackers::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    if (!can_read_trigger_data(source, event_data)) return false;
    const event_info_declared_attackers* info = static_cast<const event_info_declared_attackers*>(event_data);
    // With combat_only, any attack type but ATTACK_TYPE_REGULAR is refused before a single
    // attacker is tested.
    if (combat_only && info->attack_type != ATTACK_TYPE_REGULAR) return false;
    for (piece* attacker : info->attackers) {
        // Each attacker is tested with the source as asker; the first match ends the loop.
        if (piece_conditions_met(piece_conditions, game, source, attacker)) return true;
    }
    return false;
}

// Only this event's data is an event_info_declared_attackers; listing another event here would
// have test_trigger misread its data.
bool trigger_declared_attackers::reads_event(int event_id) const { return event_id == EVENT_ID_DECLARED_ATTACKERS; }
