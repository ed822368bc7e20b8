#pragma once

#include "conditions/condition.h"

// The piece matches piece_conditions and has the lowest current defense (the
// defense rule hooks, never below 1) among all the matching pieces of both
// warbands, wherever they stand. Every piece that ties passes. The ability
// is handed on to the nested conditions only.
class piece_defense_lowest : public condition {
public:
    // The pieces compared, all-of; an empty list takes every piece. The
    // list holds the pointers, never the conditions.
    condition_list piece_conditions;

    explicit piece_defense_lowest(const condition_list& piece_conditions);
    ~piece_defense_lowest() override;
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
