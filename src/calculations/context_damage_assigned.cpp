/*
 * Returns the amount of the damage-assigned record handed in; as_damage_assigned checks the kind,
 * so an extra of any other kind, or none, gives 0.
 */
#include "calculations/context_damage_assigned.h"

#include "foundation/condition_types.h"
#include "journal/events/event_info_damage_assigned.h"

context_damage_assigned::context_damage_assigned() : calculation("context damage assigned") {
    type_id = CALCULATION_TYPE_CONTEXT_DAMAGE_ASSIGNED;
}

int context_damage_assigned::evaluate(game_state*, ability*, const calculation_extra& extra) const {
    const event_info_damage_assigned* info = extra.as_damage_assigned();
    return info == nullptr ? 0 : info->amount;
}
