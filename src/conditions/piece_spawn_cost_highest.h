#pragma once

#include "conditions/condition.h"

// The piece matches piece_conditions and has the highest printed spawn cost
// among all the matching pieces of both warbands, wherever they stand. A
// variable cost counts as -1, so such a piece is the highest only when every
// matching piece has a variable cost; spawn-cost rules and aspect costs play
// no part. Every piece that ties passes. The ability is handed on to the
// nested conditions only.
class piece_spawn_cost_highest : public condition {
public:
    // The pieces compared, all-of; an empty list takes every piece. The
    // list holds the pointers, never the conditions.
    condition_list piece_conditions;

    explicit piece_spawn_cost_highest(const condition_list& piece_conditions);
    ~piece_spawn_cost_highest() override;
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
