#pragma once

#include "conditions/condition.h"

// The zone of the ability's piece passes every zone condition of the list,
// seen from the piece itself (reference and subject) for its current
// controller. An empty list holds wherever the piece stands. False without
// an ability.
class ability_owning_piece_current_zone_matches : public condition {
public:
    // Zone conditions, all-of. The list holds the pointers, never the
    // conditions.
    condition_list zone_conditions;

    explicit ability_owning_piece_current_zone_matches(const condition_list& zone_conditions);
    ~ability_owning_piece_current_zone_matches() override;
    bool test_situation(game_state* game, ability* source) override;
};
