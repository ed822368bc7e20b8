/*
 * Passes the zone that an activated ability recorded as its activation_zone.
 */
#include "conditions/zone_is_where_ability_activated.h"

#include "abilities/framework/activated_ability.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"

zone_is_where_ability_activated::zone_is_where_ability_activated() : condition("zone is where ability activated") {
    type_id = CONDITION_TYPE_ZONE_IS_WHERE_ABILITY_ACTIVATED;
}

bool zone_is_where_ability_activated::test_zone(game_state*, ability* source, piece*, piece*, player*,
                                                zone* candidate) {
    // The style check guards the downcast: only an ability whose style is ABILITY_STYLE_ACTIVATED
    // is read as an activated_ability.
    if (source == nullptr || source->style != ABILITY_STYLE_ACTIVATED) return false;
    const ::zone* activated_in = static_cast<const activated_ability*>(source)->activation_zone;
    // A null activation_zone fails even against a null candidate.
    return activated_in != nullptr && activated_in == candidate;
}
