#pragma once

#include "conditions/spawn_point_condition.h"

// Spawn points that pay only for what passes a piece filter: spawning a
// piece that passes it (tested without an ability), or, unless they are for
// spawning only, an ability whose owner piece passes it (tested with that
// ability). An empty filter passes every piece.
class spawn_point_match_piece : public spawn_point_condition {
public:
    // The filter, all-of, in order. The list holds the pointers of the
    // ability that granted the points, never the conditions.
    condition_list piece_conditions;
    // The points pay for spawning pieces only, never for an ability.
    bool spawning_only;

    spawn_point_match_piece(const condition_list& piece_conditions, bool spawning_only);
    ~spawn_point_match_piece() override;

    bool test_spawn_piece(game_state* game, piece* p) override;
    bool test_spawn_ability(game_state* game, ability* a) override;
};
