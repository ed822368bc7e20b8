#pragma once

#include "conditions/condition.h"

// No piece in the zone, on or off the board, passes the piece filter; an
// empty zone passes. With an empty filter, only empty zones pass.
class zone_is_not_occupied_by : public condition {
public:
    // The piece filter, all-of, asked with the test's game and ability. The
    // list holds the pointers, never the conditions.
    condition_list piece_conditions;

    explicit zone_is_not_occupied_by(const condition_list& piece_conditions);
    ~zone_is_not_occupied_by() override;
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
