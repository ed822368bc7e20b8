#pragma once

#include "conditions/condition.h"

// A trigger filter on EVENT_ID_PIECE_SACRIFICED: the sacrificed piece
// matches the piece conditions and the sacrificing player the player
// conditions (asked with the piece). Once the piece matches, the piece and
// the zone it was sacrificed from become the ability's context, whatever
// the player conditions answer. Empty lists pass.
class trigger_piece_sacrificed : public condition {
public:
    condition_list piece_conditions;
    condition_list player_conditions;

    trigger_piece_sacrificed(const condition_list& piece_conditions, const condition_list& player_conditions);
    ~trigger_piece_sacrificed() override;
    // The event data is the event's event_info_piece_sacrificed.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
