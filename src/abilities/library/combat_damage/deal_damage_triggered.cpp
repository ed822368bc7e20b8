/*
 * The triggered deal-damage ability works like the activated form, but it is built around a
 * trigger event and its conditions.
 */
#include "abilities/library/combat_damage/deal_damage_triggered.h"

deal_damage_triggered::deal_damage_triggered(piece* owner_, int trigger_event_,
                                             const condition_list& trigger_conditions_,
                                             calculation* amount_calculation_, int ability_category_type_,
                                             const condition_list& piece_conditions_, int num_targets_,
                                             const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      deal_damage(amount_calculation_, ability_category_type_, piece_conditions_, num_targets_) {
    desc = desc_;
    desc_long = desc_long_;
}

deal_damage_triggered::~deal_damage_triggered() {}

// The event data is dropped, so the amount depends only on the calculation evaluated at trigger
// time, not on the event that fired.
void deal_damage_triggered::reset(game_state* game, void*) { deal_damage::reset(game, this); }

bool deal_damage_triggered::resolve(game_state* game) { return deal_damage::resolve(game, this); }
