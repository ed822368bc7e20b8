/*
 * Sums the power of the pieces that share the zone of the piece handed in. Each power is taken
 * after the game's power modifiers. Only the pieces the game calls other friendly creatures of
 * that piece's controller are counted.
 */
#include "calculations/context_combined_power_local_allies.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/value_hook_runners.h"

context_combined_power_local_allies::context_combined_power_local_allies()
    : calculation("context combined total power local allies") {
    type_id = CALCULATION_TYPE_CONTEXT_COMBINED_POWER_LOCAL_ALLIES;
}

int context_combined_power_local_allies::evaluate(game_state* game, ability*,
                                                  const calculation_extra& extra) const {
    piece* context = extra.as_piece();
    // Without a piece extra, or for a piece in no zone, there is nothing to sum.
    if (context == nullptr || context->zone == nullptr) return 0;
    // The sum is kept in long long, so many large powers are clamped once at the end rather than
    // overflowing on the way.
    long long total = 0;
    for (piece* q : context->zone->pieces) {
        if (game->is_other_friendly_creature(context->controller, context, q))
            total += run_power_modifiers(game->power_modifiers, game, q);
    }
    return clamp_to_int(total);
}
