/*
 * Measures the gap between two players' initiative values. It reads both values through the same
 * modifier hooks: first for the player initiative_value::player_meant picks, then for that
 * player's opponent.
 */
#include "calculations/initiative_values_difference.h"

#include "calculations/initiative_value.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

initiative_values_difference::initiative_values_difference() : calculation("initiative values difference") {
    type_id = CALCULATION_TYPE_INITIATIVE_VALUES_DIFFERENCE;
}

int initiative_values_difference::evaluate(game_state* game, ability* source, const calculation_extra& extra) const {
    player* side = initiative_value::player_meant(source, extra);
    if (side == nullptr || side->opponent == nullptr) return 0;
    // Both values are held as long long so the subtraction cannot overflow an int. With values 5
    // and -1, either order gives 6.
    const long long own = run_initiative_value_modifiers(game->initiative_value_modifiers, game, side);
    const long long other = run_initiative_value_modifiers(game->initiative_value_modifiers, game, side->opponent);
    return clamp_to_int(own >= other ? own - other : other - own);
}
