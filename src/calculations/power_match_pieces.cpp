#include "calculations/power_match_pieces.h"

#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"

power_match_pieces::power_match_pieces(const condition_list& piece_conditions_, int multiplier_)
    : calculation("power match pieces"), piece_conditions(piece_conditions_), multiplier(multiplier_) {
    type_id = CALCULATION_TYPE_POWER_MATCH_PIECES;
}

int power_match_pieces::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    long long total = 0;
    for (piece* p : game->all_pieces) {
        if (piece_conditions_met(piece_conditions, game, source, p))
            total += run_power_modifiers(game->power_modifiers, game, p);
    }
    // At most a few dozen powers of at most INT_MAX each: the sum fits, and
    // is clamped before the product so that the product fits too.
    return clamp_to_int(static_cast<long long>(clamp_to_int(total)) * multiplier);
}
