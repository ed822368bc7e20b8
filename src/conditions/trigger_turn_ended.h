#pragma once

#include "conditions/condition.h"

// A trigger filter on the ability's own piece, whatever the event (made for
// EVENT_ID_TURN_ENDED): the piece stands on the board.
class trigger_turn_ended : public condition {
public:
    trigger_turn_ended();
    ~trigger_turn_ended() override;
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
};
