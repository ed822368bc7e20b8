/*
 * Overrides the spawn-point cost of activated abilities whose owner matches the conditions. bind
 * stores a lambda forwarding to hook. apply and unapply add and remove its address in the game's
 * activation cost modifier list at the modify layer. The hook computes the cost from the asked
 * ability's own base cost and X, not from the running value.
 */
#include "abilities/library/rule_modifiers/modify_spawn_ability_cost.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"

modify_spawn_ability_cost::modify_spawn_ability_cost(piece* owner_, calculation* amount_calculation_,
                                                     const condition_list& piece_conditions_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_MODIFY_SPAWN_ABILITY_COST, owner_), piece_conditions(piece_conditions_),
      amount_calculation(amount_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
    // Lets a piece hold more than one of these abilities at once.
    stackable = true;
}

void modify_spawn_ability_cost::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](int* cost, game_state* game, activated_ability* asked, int x) {
        return hook(cost, game, asked, x);
    };
}

void modify_spawn_ability_cost::apply(game_state* game) {
    add_hook(game, game->activation_cost_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

void modify_spawn_ability_cost::unapply(game_state* game) {
    remove_hook(game, game->activation_cost_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

bool modify_spawn_ability_cost::hook(int* cost, game_state* game, activated_ability* asked, int x) {
    if (asked == nullptr || amount_calculation == nullptr) return false;
    if (!is_active(game) || !can_use(game)) return false;
    // The conditions are tested on the piece owning the asked ability, not on this ability's
    // owner.
    if (!piece_conditions_met(piece_conditions, game, this, asked->owner)) return false;
    // The asked ability's owner is passed as the calculation's extra piece, so the amount can
    // depend on that piece.
    const int amount = amount_calculation->evaluate(game, this, calculation_extra::of_piece(asked->owner));
    *cost = add_clamped(add_clamped(amount, x), asked->activation_cost);
    return true;
}
