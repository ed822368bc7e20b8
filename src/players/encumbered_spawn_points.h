#pragma once

#include <vector>

class ability;
class game_state;
class piece;
class spawn_point_condition;

// A batch of spawn points that may pay only for what all of its restriction
// conditions accept. The conditions belong to the effect that made the
// batch.
class encumbered_spawn_points {
public:
    // Points left in the batch.
    int amount = 0;
    // Every condition must accept what the points pay for; an empty list
    // accepts everything.
    std::vector<spawn_point_condition*> restriction;
    // The batch is dropped as soon as a payment draws on it, whatever is
    // left in it.
    bool one_shot = false;

    encumbered_spawn_points() = default;
    encumbered_spawn_points(int amount_, const std::vector<spawn_point_condition*>& restriction_, bool one_shot_)
        : amount(amount_), restriction(restriction_), one_shot(one_shot_) {}

    // Whether every restriction condition accepts spawning the piece.
    bool usable_for_piece(game_state* game, piece* p) const;
    // Whether every restriction condition accepts paying for the ability.
    bool usable_for_ability(game_state* game, ability* a) const;

    // Same amount, flag and the very same conditions in the same order.
    bool operator==(const encumbered_spawn_points& other) const {
        return amount == other.amount && one_shot == other.one_shot && restriction == other.restriction;
    }
};
