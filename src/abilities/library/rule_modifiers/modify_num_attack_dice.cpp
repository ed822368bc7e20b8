/*
 * Changes how many dice an attack rolls while the owner is in force. bind fills the stored lambda,
 * and apply and unapply register and remove its address in the game's dice-count modifier list at
 * the modify layer. hook answers only after every guard passes. Those guards are: a real attack
 * and calculation, an active and usable ability, a matching cell, a listed attack type, and only
 * matching attackers. A failed guard leaves the count untouched and gives no answer.
 */
#include "abilities/library/rule_modifiers/modify_num_attack_dice.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"
#include "actions/action_attack.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

modify_num_attack_dice::modify_num_attack_dice(piece* owner_, calculation* power_calculation_,
                                               const std::vector<int>& attack_types_,
                                               const condition_list& attackers_conditions_,
                                               const condition_list& attack_cell_conditions_,
                                               const std::string& desc_, const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_MODIFY_NUM_ATTACK_DICE, owner_), power_calculation(power_calculation_),
      attack_types(attack_types_), attackers_conditions(attackers_conditions_),
      attack_cell_conditions(attack_cell_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

void modify_num_attack_dice::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](int* count, game_state* game, action_attack* attack) { return hook(count, game, attack); };
}

void modify_num_attack_dice::apply(game_state* game) {
    add_hook(game, game->num_attack_dice_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

void modify_num_attack_dice::unapply(game_state* game) {
    remove_hook(game, game->num_attack_dice_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

bool modify_num_attack_dice::hook(int* count, game_state* game, action_attack* attack) {
    if (attack == nullptr || power_calculation == nullptr) return false;
    if (!is_active(game) || !can_use(game)) return false;
    // The cell conditions get the owner as both reference and subject piece, and the owner's
    // controller as the player. The attacking player is not passed.
    if (!zone_conditions_met(attack_cell_conditions, game, this, owner, owner, owner->controller, attack->cell))
        return false;
    if (std::find(attack_types.begin(), attack_types.end(), attack->attack_type) == attack_types.end()) return false;
    // One attacker failing the conditions vetoes the whole change. An attack with no attackers
    // passes this loop.
    for (piece* attacker : attack->attackers)
        if (!piece_conditions_met(attackers_conditions, game, this, attacker)) return false;
    *count = add_clamped(*count, power_calculation->evaluate(game, this, calculation_extra::none()));
    return true;
}
