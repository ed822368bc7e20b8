#include "conditions/trigger_piece_changed_zones.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_changed_zone.h"
#include "journal/events/event_info_piece_disrupted.h"
#include "journal/events/event_info_piece_entered_play.h"
#include "journal/events/event_info_piece_exited_play.h"

trigger_piece_changed_zones::trigger_piece_changed_zones(const condition_list& piece_conditions_,
                                                         const condition_list& from_zone_conditions_,
                                                         const condition_list& to_zone_conditions_)
    : condition("trigger piece changed zones"),
      piece_conditions(piece_conditions_),
      from_zone_conditions(from_zone_conditions_),
      to_zone_conditions(to_zone_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_PIECE_CHANGED_ZONES;
}

// The listed conditions belong to the program, not to these lists.
trigger_piece_changed_zones::~trigger_piece_changed_zones() {}

namespace {

// The piece and the two zones of a move, from the record of its event: every
// record of a move starts with the piece, the zone left and the zone entered.
template <typename Record>
void read_move(const void* event_data, piece*& moved, zone*& from, zone*& to) {
    const Record* info = static_cast<const Record*>(event_data);
    moved = info->piece;
    from = info->from;
    to = info->to;
}

}  // namespace

bool trigger_piece_changed_zones::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    if (!can_read_trigger_data(source, event_data)) return false;
    piece* moved;
    zone* from;
    zone* to;
    // Each kind of move travels in a record of its own.
    switch (trigger_event_of(source)) {
    case EVENT_ID_PIECE_ENTERED_PLAY:
        read_move<event_info_piece_entered_play>(event_data, moved, from, to);
        break;
    case EVENT_ID_PIECE_EXITED_PLAY:
        read_move<event_info_piece_exited_play>(event_data, moved, from, to);
        break;
    case EVENT_ID_PIECE_DISRUPTED_NO_MOVE:  // the zone entered is the zone the piece stayed in
    case EVENT_ID_PIECE_DISRUPTED_MOVED:
        read_move<event_info_piece_disrupted>(event_data, moved, from, to);
        break;
    default:
        read_move<event_info_piece_changed_zone>(event_data, moved, from, to);
        break;
    }
    if (!piece_conditions_met(piece_conditions, game, source, moved)) return false;
    // The controller now, not the one the record noted at the move.
    player* controller = moved->controller;
    if (!zone_conditions_met(from_zone_conditions, game, source, source->owner, moved, controller, from)) return false;
    return zone_conditions_met(to_zone_conditions, game, source, source->owner, moved, controller, to);
}

bool trigger_piece_changed_zones::reads_event(int event_id) const {
    switch (event_id) {
    case EVENT_ID_PIECE_ENTERED_PLAY:
    case EVENT_ID_PIECE_EXITED_PLAY:
    case EVENT_ID_PIECE_ENTERED_CELL:
    case EVENT_ID_PIECE_CHANGED_ZONE:
    case EVENT_ID_PIECE_DISRUPTED_NO_MOVE:
    case EVENT_ID_PIECE_DISRUPTED_MOVED:
        return true;
    default:
        return false;
    }
}
