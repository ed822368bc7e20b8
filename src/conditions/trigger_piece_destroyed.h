#pragma once

#include "conditions/condition.h"

// A trigger filter on EVENT_ID_PIECE_DESTROYED: the destroyed piece matches
// the piece conditions and the zone it was destroyed in the zone conditions
// (measured from the ability's piece, the destroyed piece as the subject and
// its controller at the time of the test, by then its owner again, as the
// player); with combat_only, a strike must be running. When it passes, the
// piece and that zone (never the graveyard) become the ability's context.
class trigger_piece_destroyed : public condition {
public:
    condition_list piece_conditions;
    condition_list prev_zone_conditions;
    bool combat_only;

    trigger_piece_destroyed(const condition_list& piece_conditions, const condition_list& prev_zone_conditions,
                            bool combat_only);
    ~trigger_piece_destroyed() override;
    // The event data is the event's event_info_piece_destroyed.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
