/*
 * Adds a calculated amount to the initiative value of the owner's controller whenever that value
 * is read. bind fills the stored lambda, and apply and unapply add and remove its address from the
 * game's initiative value modifier list at the modify layer. The guards run from cheapest to
 * dearest, so the calculation is evaluated only when the ability will answer.
 */
#include "abilities/library/rule_modifiers/modify_initiative_roll.h"

#include "abilities/catalogue/ability_types.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

modify_initiative_roll::modify_initiative_roll(piece* owner_, calculation* amount_calculation_,
                                               const std::string& desc_, const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_MODIFY_INITIATIVE_ROLL, owner_), amount_calculation(amount_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
}

void modify_initiative_roll::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](int* value, game_state* game, ::player* asked) { return hook(value, game, asked); };
}

void modify_initiative_roll::apply(game_state* game) {
    add_hook(game, game->initiative_value_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

void modify_initiative_roll::unapply(game_state* game) {
    remove_hook(game, game->initiative_value_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

bool modify_initiative_roll::hook(int* value, game_state* game, ::player* asked) {
    if (amount_calculation == nullptr) return false;
    if (!is_active(game) || !can_use(game)) return false;
    // Not rolled yet this turn.
    if (*value == -1) return false;
    // Only the owner's own controller is affected; asks about other players get no answer.
    if (asked != owner->controller) return false;
    *value = add_clamped(*value, amount_calculation->evaluate(game, this, calculation_extra::none()));
    return true;
}
