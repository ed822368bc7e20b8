/*
 * Passes only the zone where the ability's own piece is now. Reference, subject and player are
 * ignored.
 */
#include "conditions/zone_is_ability_piece_current_zone.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

zone_is_ability_piece_current_zone::zone_is_ability_piece_current_zone()
    : condition("Zone is ability's piece's current zone ") {
    type_id = CONDITION_TYPE_ZONE_IS_ABILITY_PIECE_CURRENT_ZONE;
}

bool zone_is_ability_piece_current_zone::test_zone(game_state*, ability* source, piece*, piece*, player*,
                                                   zone* candidate) {
    // Without an ability, or without a piece for it, no zone can match.
    if (source == nullptr || source->owner == nullptr) return false;
    return source->owner->zone == candidate;
}
