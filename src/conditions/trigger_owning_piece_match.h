#pragma once

#include "conditions/condition.h"

// A trigger filter on the ability's own piece, whatever the event: every
// piece condition of the list holds for the owner. It reads no event data.
// With a single piece_in_play it is the default trigger filter of the
// triggered abilities.
class trigger_owning_piece_match : public condition {
public:
    condition_list piece_conditions;

    explicit trigger_owning_piece_match(const condition_list& piece_conditions);
    ~trigger_owning_piece_match() override;
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
};
