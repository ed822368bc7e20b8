/*
 * Makes a static hook ability in the final layer of the game state's assigned-damage list that
 * adds a fixed amount to the damage assigned to each piece its conditions select.
 */
#include "abilities/library/attack_rules/assigned_damage_modify.h"

#include "abilities/catalogue/ability_types.h"
#include "foundation/saturating.h"

assigned_damage_modify::assigned_damage_modify(piece* owner_, int amount_, const condition_list& piece_conditions_,
                                               const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_ASSIGNED_DAMAGE_MODIFY, owner_, &game_state::assigned_damage_modifiers,
                          HOOK_LAYER_FINAL, piece_conditions_, desc_, desc_long_),
      amount(amount_) {}

void assigned_damage_modify::bind(game_state*, const std::vector<piece*>&) {
    // The lambda captures this, so the callback that apply registers by address calls back into
    // this ability; it stays empty until bind fills it.
    hook_callback = [this](int* out, game_state* game, piece* damaged, int requested, int flags, void* source) {
        return hook(out, game, damaged, requested, flags, source);
    };
}

bool assigned_damage_modify::hook(int* out, game_state* game, piece* damaged, int, int, void*) {
    // When the ability does not answer, *out is left untouched; otherwise add_clamped adds amount
    // to the running value, so 3 with amount -1 gives 2.
    if (!answers_for(game, damaged)) return false;
    *out = add_clamped(*out, amount);
    return true;
}
