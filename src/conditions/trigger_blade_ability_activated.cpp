#include "conditions/trigger_blade_ability_activated.h"

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "effects/effect_resolve_when_triggering_ability_resolves.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

trigger_blade_ability_activated::trigger_blade_ability_activated(const condition_list& piece_conditions_)
    : condition("trigger on blade ability activated"), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_BLADE_ABILITY_ACTIVATED;
}

// The listed conditions belong to the program, not to this list.
trigger_blade_ability_activated::~trigger_blade_ability_activated() {}

bool trigger_blade_ability_activated::test_trigger(game_state* game, ability* source, void* event_data,
                                                   bool* resolve) {
    if (!can_read_trigger_data(source, event_data)) return false;
    // The ability's own piece must stand on the board.
    if (source->owner == nullptr || source->owner->zone->id <= ZONE_GOLD_GRAVEYARD) return false;
    // The sender hands over the activated ability itself.
    activated_ability* activated = static_cast<activated_ability*>(event_data);
    if (activated->activation_type != ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT &&
        activated->activation_type != ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT)
        return false;
    if (!piece_conditions_met(piece_conditions, game, source, activated->owner)) return false;

    *resolve = false;
    // The wait is prepared for the ability's player as it stands before this
    // trigger; the listener decides whether it comes into force.
    effect_resolve_when_triggering_ability_resolves* waiting =
        game->take_pooled<effect_resolve_when_triggering_ability_resolves>();
    waiting->init(source->player, source, activated);
    static_cast<triggered_ability*>(source)->hold_resolution(waiting);
    return true;
}

bool trigger_blade_ability_activated::reads_event(int event_id) const {
    return event_id == EVENT_ID_ABILITY_ACTIVATED;
}
