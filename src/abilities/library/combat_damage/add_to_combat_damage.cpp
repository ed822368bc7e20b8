/*
 * Runs an activated ability that adds an evaluated amount of blade damage to the running attack.
 * resolve evaluates the calculation, re-arms the one owned damage effect with that amount, the
 * acting player and the parent, pushes it, and reports resolution.
 */
#include "abilities/library/combat_damage/add_to_combat_damage.h"

#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "calculations/calculation.h"
#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"

add_to_combat_damage::add_to_combat_damage(piece* owner_, calculation* amount_calculation_,
                                           const std::string& desc_, const std::string& desc_long_,
                                           int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      amount_calculation(amount_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
    // A piece being read from its file has no controller yet; every use sets
    // the acting player before the effect is offered.
    damage_effect.reset(
        new effect_add_to_combat_damage(owner != nullptr ? owner->controller : nullptr, this, 0, DAMAGE_TYPE_BLADE));
}

add_to_combat_damage::~add_to_combat_damage() {}

bool add_to_combat_damage::resolve(game_state* game) {
    // Outside a battle nothing is offered or reported.
    if (game->current_battle == nullptr) return false;
    // With no calculation the amount is 0.
    const int amount = amount_calculation != nullptr
                           ? amount_calculation->evaluate(game, this, calculation_extra::of_action(parent))
                           : 0;
    // Re-arming at every use lets the single owned effect serve repeated activations.
    rearm_combat_damage(game, damage_effect.get(), owner, amount, player, parent);
    pending_actions.push_back(damage_effect.get());
    // Resolution is reported at once, while the damage effect is still only pending.
    raise_resolved(game, resolved_targets);
    return false;
}
