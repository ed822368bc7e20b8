/*
 * Condition searching the reserves list of the piece's current controller for the ability's piece.
 */
#include "conditions/in_reserves.h"

#include <algorithm>
#include <vector>

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

in_reserves::in_reserves() : condition("In reserves") {
    type_id = CONDITION_TYPE_IN_RESERVES;
    tag = "{Reserves}";
}

bool in_reserves::test_situation(game_state*, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    // Membership comes from the reserves' piece list, by pointer, and not from owner->zone, which
    // only has to be non-null; the search is linear in the list.
    const std::vector<piece*>& held = owner->controller->reserves->pieces;
    return std::find(held.begin(), held.end(), owner) != held.end();
}
