#pragma once

#include "conditions/condition.h"

// A trigger filter on the whole game, whatever the event: the controller of
// the ability's piece controls as many pieces matching the piece conditions
// as the other side does. Pieces count wherever they are, for the side that
// controls them; no matching piece at all is an equal count.
class trigger_equal_num_match_pieces : public condition {
public:
    condition_list piece_conditions;

    explicit trigger_equal_num_match_pieces(const condition_list& piece_conditions);
    ~trigger_equal_num_match_pieces() override;
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
};
