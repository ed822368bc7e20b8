/*
 * Filters EVENT_ID_PIECE_DESTROYED for a trigger ability. test_trigger reads the event's
 * event_info_piece_destroyed and checks the destroyed piece first, then the zone it was destroyed
 * in, then whether a battle is running. Only when all three pass does it write the piece and that
 * zone into the ability's context. reads_event tells the caller which event carries that record.
 */
#include "conditions/trigger_piece_destroyed.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"

trigger_piece_destroyed::trigger_piece_destroyed(const condition_list& piece_conditions_,
                                                 const condition_list& prev_zone_conditions_, bool combat_only_)
    : condition("trigger piece destroyed"),
      piece_conditions(piece_conditions_),
      prev_zone_conditions(prev_zone_conditions_),
      combat_only(combat_only_) {
    type_id = CONDITION_TYPE_TRIGGER_PIECE_DESTROYED;
}

// The listed conditions belong to the program, not to these lists.
trigger_piece_destroyed::~trigger_piece_destroyed() {}

bool trigger_piece_destroyed::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    if (!can_read_trigger_data(source, event_data)) return false;
    const event_info_piece_destroyed* info = static_cast<const event_info_piece_destroyed*>(event_data);
    piece* destroyed = info->piece;
    // The checks stop at the first failure.
    if (!piece_conditions_met(piece_conditions, game, source, destroyed)) return false;
    if (!zone_conditions_met(prev_zone_conditions, game, source, source->owner, destroyed, destroyed->controller,
                             info->zone))
        return false;
    if (combat_only && game->current_battle == nullptr) return false;
    // Context is set only after every check has passed, so a rejected event makes no context call
    // at all.
    source->set_context_piece(game, destroyed);
    source->set_context_zone(game, info->zone);
    return true;
}

bool trigger_piece_destroyed::reads_event(int event_id) const { return event_id == EVENT_ID_PIECE_DESTROYED; }
