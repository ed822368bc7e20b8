#pragma once

#include "conditions/condition.h"

// The piece matches piece_conditions and currently shows the most aspects
// (the entries of its list from the aspect rule hooks, so granted aspects
// count and removed ones do not) among all the matching pieces of both
// warbands, wherever they stand. Every piece that ties passes. The ability
// is handed on to the nested conditions only.
class piece_aspect_cost_highest : public condition {
public:
    // The pieces compared, all-of; an empty list takes every piece. The
    // list holds the pointers, never the conditions.
    condition_list piece_conditions;

    explicit piece_aspect_cost_highest(const condition_list& piece_conditions);
    ~piece_aspect_cost_highest() override;
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
