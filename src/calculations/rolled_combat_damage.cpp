/*
 * Uses the current battle only when it is an action_attack, and turns its rolled face text into
 * damage through dice_damage. The source and the extra are ignored.
 */
#include "calculations/rolled_combat_damage.h"

#include "actions/action_attack.h"
#include "foundation/condition_types.h"
#include "foundation/dice.h"
#include "game/game_state.h"

rolled_combat_damage::rolled_combat_damage() : calculation("rolled combat damage") {
    type_id = CALCULATION_TYPE_ROLLED_COMBAT_DAMAGE;
}

int rolled_combat_damage::evaluate(game_state* game, ability*, const calculation_extra&) const {
    const action_attack* attack = dynamic_cast<const action_attack*>(game->current_battle);
    return attack == nullptr ? 0 : dice_damage(attack->dice_text);
}
