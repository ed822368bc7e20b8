/*
 * Passes only the reserves of the player who controls the ability's piece at the time of the test.
 * A change of control therefore changes which reserves pass.
 */
#include "conditions/zone_is_controllers_reserves.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "players/player.h"

zone_is_controllers_reserves::zone_is_controllers_reserves() : condition("Zone is controller's reserves") {
    type_id = CONDITION_TYPE_ZONE_IS_CONTROLLERS_RESERVES;
}

bool zone_is_controllers_reserves::test_zone(game_state*, ability* source, piece*, piece*, player*, zone* candidate) {
    // Any missing link in the chain gives false.
    if (source == nullptr || source->owner == nullptr || source->owner->controller == nullptr) return false;
    return source->owner->controller->reserves == candidate;
}
