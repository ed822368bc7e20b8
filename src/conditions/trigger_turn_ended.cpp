/*
 * Answers, for any event and ignoring its data, whether the ability's own piece stands on the
 * board.
 */
#include "conditions/trigger_turn_ended.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "game/zone.h"

trigger_turn_ended::trigger_turn_ended() : condition("turn ended") { type_id = CONDITION_TYPE_TRIGGER_TURN_ENDED; }

trigger_turn_ended::~trigger_turn_ended() {}

bool trigger_turn_ended::test_trigger(game_state*, ability* source, void*, bool*) {
    // Zones with ids above ZONE_GOLD_GRAVEYARD count as on the board. A missing ability or piece
    // gives false.
    return source != nullptr && source->owner != nullptr && source->owner->zone->id > ZONE_GOLD_GRAVEYARD;
}
