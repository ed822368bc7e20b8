/*
 * Asks the conquest modifiers for the value of the ability's chosen zone to the controller of its
 * piece, then scales it by the multiplier. The product is widened, so it clamps at the int range.
 */
#include "calculations/context_zone_conquest_value.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

context_zone_conquest_value::context_zone_conquest_value(int multiplier_)
    : calculation("context scoring cell value"), multiplier(multiplier_) {
    type_id = CALCULATION_TYPE_CONTEXT_ZONE_CONQUEST_VALUE;
}

int context_zone_conquest_value::evaluate(game_state* game, ability* source, const calculation_extra&) const {
    // The zone, the piece and its controller are each checked before the modifiers run, since the
    // modifiers need both a zone and a controller.
    if (source == nullptr || source->context_zone == nullptr) return 0;
    if (source->owner == nullptr || source->owner->controller == nullptr) return 0;
    const int value = run_cell_conquest_modifiers(game->cell_conquest_modifiers, game, source->context_zone,
                                                  source->owner->controller);
    // Example: a zone worth 3 with multiplier -2 gives -6.
    return clamp_to_int(static_cast<long long>(value) * multiplier);
}
