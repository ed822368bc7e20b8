/*
 * Static ability that adds a calculated bonus to one player's bonus conquest. bind wraps
 * bonus_hook in a member std::function, and apply and unapply add and remove that function in the
 * modifying layer of the bonus conquest hooks. The hook list holds the member's address, so bind
 * must precede apply. The calculation is evaluated each time the hook is asked. An answering flag
 * blocks re-entry when the conditions or the calculation query the bonus conquest again.
 */
#include "abilities/library/scoring/gain_bonus_conquest_if_conditions.h"

#include "calculations/calculation.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

gain_bonus_conquest_if_conditions::gain_bonus_conquest_if_conditions(piece* owner_, ::calculation* calculation_,
                                                                     const condition_list& gain_conditions_,
                                                                     bool applies_to_controller_,
                                                                     const std::string& desc_,
                                                                     const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      calculation(calculation_),
      gain_conditions(gain_conditions_),
      applies_to_controller(applies_to_controller_),
      answering(false) {
    stackable = false;
    desc = desc_;
    desc_long = desc_long_;
}

gain_bonus_conquest_if_conditions::~gain_bonus_conquest_if_conditions() { hook_function = nullptr; }

void gain_bonus_conquest_if_conditions::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](int* out, game_state* g, ::player* asked) { return bonus_hook(out, g, asked); };
}

void gain_bonus_conquest_if_conditions::apply(game_state* game) {
    add_hook(game, game->bonus_conquest_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

void gain_bonus_conquest_if_conditions::unapply(game_state* game) {
    remove_hook(game, game->bonus_conquest_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

bool gain_bonus_conquest_if_conditions::bonus_hook(int* out, game_state* game, ::player* asked) {
    // A nested question raised from inside this hook gets no answer, which stops the recursion.
    if (answering) return false;
    struct answering_scope {
        bool& flag;
        explicit answering_scope(bool& f) : flag(f) { flag = true; }
        ~answering_scope() { flag = false; }
    } scope(answering);
    if (!is_active(game) || !can_use(game)) return false;
    const bool asked_is_controller = asked == owner->controller;
    // With applies_to_controller true only the controller is answered; with false, every other
    // player is.
    if (asked_is_controller != applies_to_controller) return false;
    if (!situation_conditions_met(gain_conditions, game, this)) return false;
    // A null calculation gives 0 points, but the hook still answers true.
    const int points = calculation != nullptr ? calculation->evaluate(game, this, calculation_extra::none()) : 0;
    *out = add_clamped(*out, points);
    return true;
}
