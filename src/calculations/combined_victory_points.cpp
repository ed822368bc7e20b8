/*
 * Adds the game's two victory point totals; the sum is widened to long long, so it clamps at the
 * int range instead of overflowing.
 */
#include "calculations/combined_victory_points.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"

combined_victory_points::combined_victory_points() : calculation("Combined victory point totals") {
    type_id = CALCULATION_TYPE_COMBINED_VICTORY_POINTS;
}

int combined_victory_points::evaluate(game_state* game, ability*, const calculation_extra&) const {
    return clamp_to_int(static_cast<long long>(game->victory_points[0]) + game->victory_points[1]);
}
