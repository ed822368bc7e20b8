/*
 * Tests the zone holding the asking ability's piece against a zone filter. That piece is passed as
 * both the reference and the subject, and its current controller as the player.
 */
#include "conditions/ability_owning_piece_current_zone_matches.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"

ability_owning_piece_current_zone_matches::ability_owning_piece_current_zone_matches(
    const condition_list& zone_conditions_)
    : condition("Ability owning piece current zone matches"), zone_conditions(zone_conditions_) {
    type_id = CONDITION_TYPE_ABILITY_OWNING_PIECE_CURRENT_ZONE_MATCHES;
}

// The zone conditions belong to the program; only the list goes.
ability_owning_piece_current_zone_matches::~ability_owning_piece_current_zone_matches() {}

bool ability_owning_piece_current_zone_matches::test_situation(game_state* game, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    // A piece with no zone is refused before zone_conditions_met is called, so the zone tests
    // never receive a null zone.
    if (owner == nullptr || owner->zone == nullptr) return false;
    return zone_conditions_met(zone_conditions, game, source, owner, owner, owner->controller, owner->zone);
}
