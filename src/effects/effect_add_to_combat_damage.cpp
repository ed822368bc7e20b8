/*
 * Effect that adds damage to the running attack after the combat-damage bonus modifiers have
 * adjusted the amount. The constructor adds the '+' itself, only for an amount above zero, so zero
 * gets no sign; update_description leaves the sign to append_signed_number.
 */
#include "effects/effect_add_to_combat_damage.h"

#include "abilities/framework/ability.h"
#include "actions/action_attack.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "journal/hooks/value_hook_runners.h"

effect_add_to_combat_damage::effect_add_to_combat_damage(::player* controller, ability* source_, int amount_,
                                                         int damage_source_flags_)
    : amount(amount_), damage_source_flags(damage_source_flags_) {
    type_id = class_type_id;
    player = controller;
    source = source_;
    description.assign("Deal ");
    if (amount > 0) description.push_back('+');
    append_loaded_number(description, amount);
    description.append(" damage this combat");
}

void effect_add_to_combat_damage::update_description(game_state* game) {
    description.assign("Deal ");
    append_signed_number(description, game, amount);
    description.append(" damage this combat");
}

bool effect_add_to_combat_damage::execute(game_state* game, action_group_list&) {
    if (game->current_battle == nullptr) return false;
    // The modifiers see the raw amount, the source flags and the source as an ability, which is
    // null when the source is not one; only their result reaches the attack, so with a rule that
    // doubles the damage, an amount of 2 adds 4.
    const int dealt = run_combat_damage_bonus_modifiers(game->combat_damage_bonus_modifiers, game, amount,
                                                        damage_source_flags, dynamic_cast<ability*>(source));
    // As with the blades effect, current_battle is cast to action_attack without a check.
    static_cast<action_attack*>(game->current_battle)->add_damage(game, dealt);
    return false;
}
