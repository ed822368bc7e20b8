/*
 * Adds damage to an attack roll for each die that shows a listed face. The rule sits in the modify
 * layer of the dice-damage list. hook finds the first attacker that passes the piece conditions
 * and checks the attack type. It then counts matching faces with matching_dice and adds the
 * multiplier's value per counted die to the running damage, with clamped arithmetic.
 */
#include "abilities/library/attack_rules/deal_damage_dice_modify.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"
#include "actions/action_attack.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"

deal_damage_dice_modify::deal_damage_dice_modify(piece* owner_, const condition_list& piece_conditions_,
                                                 calculation* multiplier_calculation_,
                                                 const std::vector<int>& attack_types_,
                                                 const std::vector<char>& dice_sides_, const std::string& desc_,
                                                 const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_DEAL_DAMAGE_DICE_MODIFY, owner_, &game_state::dice_damage_modifiers,
                          HOOK_LAYER_MODIFY, piece_conditions_, desc_, desc_long_),
      attack_types(attack_types_),
      dice_sides(dice_sides_),
      multiplier_calculation(multiplier_calculation_) {}

void deal_damage_dice_modify::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](int* out, game_state* game, int dice_damage, const std::string& faces,
                           action_attack* attack) { return hook(out, game, dice_damage, faces, attack); };
}

// Each rolled face is counted once for every time it appears in dice_sides. Example: faces "1B1"
// with dice_sides {'1'} gives 2.
int deal_damage_dice_modify::matching_dice(const std::string& faces) const {
    int count = 0;
    for (char face : faces) count += static_cast<int>(std::count(dice_sides.begin(), dice_sides.end(), face));
    return count;
}

bool deal_damage_dice_modify::hook(int* out, game_state* game, int, const std::string& faces, action_attack* attack) {
    if (!is_active(game) || !can_use(game)) return false;
    // Damage with no attack has no attackers to test, so no answer.
    if (attack == nullptr) return false;
    for (piece* attacker : attack->attackers) {
        if (!selects(game, attacker)) continue;
        // The type is the same for every attacker, so an unlisted type ends the search at the
        // first selected attacker.
        if (std::find(attack_types.begin(), attack_types.end(), attack->attack_type) == attack_types.end())
            return false;
        const int count = matching_dice(faces);
        // The count is the same for every attacker: none will answer.
        if (count <= 0) return false;
        const int per_die =
            multiplier_calculation != nullptr ? multiplier_calculation->evaluate(game, this, calculation_extra::none()) : 0;
        *out = add_clamped(*out, multiply_clamped(per_die, count));
        return true;
    }
    // No attacker passes the piece conditions.
    return false;
}
