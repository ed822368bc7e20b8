#include "players/encumbered_spawn_points.h"

#include "conditions/spawn_point_condition.h"

// The conditions are asked in list order; the first refusal settles it.

bool encumbered_spawn_points::usable_for_piece(game_state* game, piece* p) const {
    for (spawn_point_condition* c : restriction) {
        if (!c->test_spawn_piece(game, p))
            return false;
    }
    return true;
}

bool encumbered_spawn_points::usable_for_ability(game_state* game, ability* a) const {
    for (spawn_point_condition* c : restriction) {
        if (!c->test_spawn_ability(game, a))
            return false;
    }
    return true;
}
