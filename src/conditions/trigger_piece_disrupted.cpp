/*
 * Filters the two disruption events. test_trigger reads event_info_piece_disrupted, checks the
 * disrupted piece, then the zone it came from, and on success stores the piece and that zone as
 * the ability's context. reads_event accepts both the moved and the not-moved event because
 * test_trigger reads the same record type for either.
 */
#include "conditions/trigger_piece_disrupted.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"

trigger_piece_disrupted::trigger_piece_disrupted(const condition_list& piece_conditions_,
                                                 const condition_list& prev_zone_conditions_)
    : condition("trigger piece disrupted"),
      piece_conditions(piece_conditions_),
      prev_zone_conditions(prev_zone_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_PIECE_DISRUPTED;
}

// The listed conditions belong to the program, not to these lists.
trigger_piece_disrupted::~trigger_piece_disrupted() {}

bool trigger_piece_disrupted::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    if (!can_read_trigger_data(source, event_data)) return false;
    const event_info_piece_disrupted* info = static_cast<const event_info_piece_disrupted*>(event_data);
    piece* disrupted = info->piece;
    if (!piece_conditions_met(piece_conditions, game, source, disrupted)) return false;
    piece* own = source->owner;
    // Unlike the destroyed filter, the player given to the zone test is the controller of the
    // ability's own piece, not of the disrupted piece.
    if (!zone_conditions_met(prev_zone_conditions, game, source, own, disrupted, own->controller, info->from))
        return false;
    source->set_context_piece(game, disrupted);
    source->set_context_zone(game, info->from);
    return true;
}

bool trigger_piece_disrupted::reads_event(int event_id) const {
    return event_id == EVENT_ID_PIECE_DISRUPTED_NO_MOVE || event_id == EVENT_ID_PIECE_DISRUPTED_MOVED;
}
