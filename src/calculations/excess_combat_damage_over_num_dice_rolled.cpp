/*
 * Compares the damage shown by the current attack's dice text with the attack's number of dice,
 * and returns only a positive surplus.
 */
#include "calculations/excess_combat_damage_over_num_dice_rolled.h"

#include "actions/action_attack.h"
#include "foundation/condition_types.h"
#include "foundation/dice.h"
#include "game/game_state.h"

excess_combat_damage_over_num_dice_rolled::excess_combat_damage_over_num_dice_rolled()
    : calculation("excess combat damage over num attack dice") {
    type_id = CALCULATION_TYPE_EXCESS_COMBAT_DAMAGE_OVER_NUM_DICE_ROLLED;
}

int excess_combat_damage_over_num_dice_rolled::evaluate(game_state* game, ability*,
                                                        const calculation_extra&) const {
    // current_battle is checked with dynamic_cast, so no current battle, or one that is not an
    // action_attack, gives 0.
    const action_attack* attack = dynamic_cast<const action_attack*>(game->current_battle);
    if (attack == nullptr) return 0;
    // The damage is widened before the subtraction. Example: faces showing 5 damage with 3 dice
    // give 2; with 6 dice the difference is -1, which gives 0.
    const long long excess = static_cast<long long>(dice_damage(attack->dice_text)) - attack->num_attack_dice;
    return excess > 0 ? clamp_to_int(excess) : 0;
}
