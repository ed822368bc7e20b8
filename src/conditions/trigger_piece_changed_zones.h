#pragma once

#include "conditions/condition.h"

// A trigger filter on a piece that moved: EVENT_ID_PIECE_ENTERED_PLAY,
// EVENT_ID_PIECE_EXITED_PLAY, EVENT_ID_PIECE_ENTERED_CELL,
// EVENT_ID_PIECE_CHANGED_ZONE, EVENT_ID_PIECE_DISRUPTED_MOVED or
// EVENT_ID_PIECE_DISRUPTED_NO_MOVE (where the zone left and the zone entered
// are both the zone the piece stays in). The moving piece matches the piece
// conditions, the zone it left the from-zone conditions and the zone it
// entered the to-zone conditions. The zone tests measure from the ability's
// piece, with the moving piece as the subject and its controller at the time
// of the test as the player. Empty lists pass.
class trigger_piece_changed_zones : public condition {
public:
    condition_list piece_conditions;
    condition_list from_zone_conditions;
    condition_list to_zone_conditions;

    trigger_piece_changed_zones(const condition_list& piece_conditions, const condition_list& from_zone_conditions,
                                const condition_list& to_zone_conditions);
    ~trigger_piece_changed_zones() override;
    // The event data is the record of the event the ability listens for:
    // event_info_piece_entered_play, event_info_piece_exited_play,
    // event_info_piece_disrupted or event_info_piece_changed_zone.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
