/*
 * Condition testing the zone id of the ability's piece.
 */
#include "conditions/owning_piece_in_play.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "game/zone.h"

owning_piece_in_play::owning_piece_in_play() : condition("owning piece in play") {
    type_id = CONDITION_TYPE_OWNING_PIECE_IN_PLAY;
}

bool owning_piece_in_play::test_situation(game_state*, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    // Treats ids above ZONE_GOLD_GRAVEYARD as the board's cells; a piece with no zone fails.
    return owner != nullptr && owner->zone != nullptr && owner->zone->id > ZONE_GOLD_GRAVEYARD;
}
