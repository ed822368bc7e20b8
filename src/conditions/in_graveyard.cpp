/*
 * Condition searching the graveyard list of the piece's current controller for the ability's
 * piece.
 */
#include "conditions/in_graveyard.h"

#include <algorithm>
#include <vector>

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

in_graveyard::in_graveyard() : condition("In graveyard") { type_id = CONDITION_TYPE_IN_GRAVEYARD; }

bool in_graveyard::test_situation(game_state*, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    // Membership comes from the graveyard's piece list, by pointer, and not from owner->zone,
    // which only has to be non-null; the search is linear in the list.
    const std::vector<piece*>& held = owner->controller->graveyard->pieces;
    return std::find(held.begin(), held.end(), owner) != held.end();
}
