/*
 * Runs the triggered counterpart of add_to_combat_damage: the trigger event and conditions go to
 * the base class, and resolve offers the evaluated amount as blade damage through the one owned
 * effect. Unlike the activated form, it parents the effect to the current battle and raises no
 * resolution.
 */
#include "abilities/library/combat_damage/add_to_combat_damage_triggered.h"

#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "calculations/calculation.h"
#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"

add_to_combat_damage_triggered::add_to_combat_damage_triggered(piece* owner_, calculation* amount_calculation_,
                                                               int trigger_event_,
                                                               const condition_list& trigger_conditions_,
                                                               const std::string& desc_,
                                                               const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      amount_calculation(amount_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
    // Built once with amount 0 and blade damage type; the controller may still be null and is set
    // again at each resolve.
    damage_effect.reset(
        new effect_add_to_combat_damage(owner != nullptr ? owner->controller : nullptr, this, 0, DAMAGE_TYPE_BLADE));
}

add_to_combat_damage_triggered::~add_to_combat_damage_triggered() {}

bool add_to_combat_damage_triggered::resolve(game_state* game) {
    // Queued abilities may resolve after the combat has ended: there is
    // nothing to add to then.
    if (game->current_battle == nullptr) return false;
    // The calculation is evaluated against the parent action; with none the amount is 0.
    const int amount = amount_calculation != nullptr
                           ? amount_calculation->evaluate(game, this, calculation_extra::of_action(parent))
                           : 0;
    // The battle object, not the ability's parent, becomes the effect's parent.
    rearm_combat_damage(game, damage_effect.get(), owner, amount, player, game->current_battle);
    pending_actions.push_back(damage_effect.get());
    return false;
}
