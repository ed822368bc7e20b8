/*
 * Computes the damage type bits of an ability from its owner's creature and location flags, and
 * from its activation type when it is an activated ability; a null ability gives 0.
 */
#include "abilities/catalogue/ability_damage_source_flags.h"

#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"
#include "game/piece.h"

int ability_damage_source_flags(const ability* a) {
    if (a == nullptr) return 0;
    int flags = 0;
    if (a->owner != nullptr) {
        if (a->owner->is_creature) flags |= DAMAGE_TYPE_CREATURE;
        if (a->owner->is_location) flags |= DAMAGE_TYPE_LOCATION;
    }
    // The cast to activated_ability rests on the style alone. A creature-owned ability of blade
    // combat type gives DAMAGE_TYPE_CREATURE | DAMAGE_TYPE_BLADE.
    if (a->style == ABILITY_STYLE_ACTIVATED) {
        // Taken as unsigned, so that an unset (negative) type never counts.
        unsigned type = static_cast<unsigned>(static_cast<const activated_ability*>(a)->activation_type);
        if (type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT ||
            type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT) {
            flags |= DAMAGE_TYPE_BLADE;
        }
    }
    return flags;
}
