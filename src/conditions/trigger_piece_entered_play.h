#pragma once

#include "conditions/condition.h"

// A trigger filter on EVENT_ID_PIECE_ENTERED_PLAY: the piece that entered
// play matches every piece condition, and, with spawning_only, it was
// spawned rather than put into play by an ability or effect.
class trigger_piece_entered_play : public condition {
public:
    bool spawning_only;
    condition_list piece_conditions;

    trigger_piece_entered_play(bool spawning_only, const condition_list& piece_conditions);
    ~trigger_piece_entered_play() override;
    // The event data is the event's event_info_piece_entered_play.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    // Only EVENT_ID_PIECE_ENTERED_PLAY carries that record.
    bool reads_event(int event_id) const override;
};
