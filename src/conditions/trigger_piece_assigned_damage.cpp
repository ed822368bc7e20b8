/*
 * Trigger filter on damage assignment: it casts the event data to the damage record, tests the
 * damaged piece against the filter, then looks for a listed damage type that shares a bit with the
 * damage flags.
 */
#include "conditions/trigger_piece_assigned_damage.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"

trigger_piece_assigned_damage::trigger_piece_assigned_damage(const condition_list& piece_conditions_,
                                                             const std::vector<int>& damage_types_)
    : condition("trigger piece assigned damage"), piece_conditions(piece_conditions_), damage_types(damage_types_) {
    type_id = CONDITION_TYPE_TRIGGER_PIECE_ASSIGNED_DAMAGE;
}

// The listed conditions belong to the program, not to this list.
trigger_piece_assigned_damage::~trigger_piece_assigned_damage() {}

bool trigger_piece_assigned_damage::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    if (!can_read_trigger_data(source, event_data)) return false;
    const event_info_damage_assigned* info = static_cast<const event_info_damage_assigned*>(event_data);
    if (!piece_conditions_met(piece_conditions, game, source, info->piece)) return false;
    for (int type : damage_types) {
        // Bitwise test, so a type of 0 shares no bit and is skipped. Example: listed 4 against
        // flags 6 shares a bit and passes; against flags 3 it does not.
        if ((type & info->damage_flags) == 0) continue;
        // The context piece is set only on a pass, after the piece check, so a failing test leaves
        // the ability's context as it was.
        source->set_context_piece(game, info->piece);
        return true;
    }
    return false;
}

// Only this event's data is an event_info_damage_assigned, the record test_trigger casts its data
// to.
bool trigger_piece_assigned_damage::reads_event(int event_id) const { return event_id == EVENT_ID_DAMAGE_ASSIGNED; }
