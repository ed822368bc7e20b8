/*
 * Counts the rolled faces of the attack handed in as the extra. The game and the ability are not
 * read.
 */
#include "calculations/num_attack_dice.h"

#include "actions/action_attack.h"
#include "foundation/condition_types.h"

num_attack_dice::num_attack_dice() : calculation("num attack dice") { type_id = CALCULATION_TYPE_NUM_ATTACK_DICE; }

int num_attack_dice::evaluate(game_state*, ability*, const calculation_extra& extra) const {
    const action_attack* attack = extra.as_attack();
    // The face string's size is widened to long long before it goes through clamp_to_int.
    return attack == nullptr ? 0 : clamp_to_int(static_cast<long long>(attack->dice_text.size()));
}
