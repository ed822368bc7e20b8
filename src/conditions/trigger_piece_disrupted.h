#pragma once

#include "conditions/condition.h"

// A trigger filter on EVENT_ID_PIECE_DISRUPTED_MOVED and
// EVENT_ID_PIECE_DISRUPTED_NO_MOVE: the disrupted piece matches the piece
// conditions and the zone it was in the zone conditions (measured from the
// ability's piece, the disrupted piece as the subject and the controller of
// the ability's piece as the player). When it passes, the piece and that
// zone, the one it still stands in when it was not moved, become the
// ability's context.
class trigger_piece_disrupted : public condition {
public:
    condition_list piece_conditions;
    condition_list prev_zone_conditions;

    trigger_piece_disrupted(const condition_list& piece_conditions, const condition_list& prev_zone_conditions);
    ~trigger_piece_disrupted() override;
    // The event data is the event's event_info_piece_disrupted.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
