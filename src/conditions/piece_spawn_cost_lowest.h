#pragma once

#include "conditions/condition.h"

// The piece matches piece_conditions and has the lowest printed spawn cost
// among all the matching pieces of both warbands, wherever they stand. A
// variable cost counts as -1, so a matching variable-cost piece is always
// the lowest; spawn-cost rules and aspect costs play no part. Every piece
// that ties passes. The ability is handed on to the nested conditions only.
class piece_spawn_cost_lowest : public condition {
public:
    // The pieces compared, all-of; an empty list takes every piece. The
    // list holds the pointers, never the conditions.
    condition_list piece_conditions;

    explicit piece_spawn_cost_lowest(const condition_list& piece_conditions);
    ~piece_spawn_cost_lowest() override;
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
