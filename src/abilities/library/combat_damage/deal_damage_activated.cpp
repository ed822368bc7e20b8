/*
 * The activated deal-damage ability. Construction sets the activation data and the shared damage
 * rule, then the texts. Resolve and reset each pass this ability to the shared rule, so the amount
 * is fixed whenever reset runs.
 */
#include "abilities/library/combat_damage/deal_damage_activated.h"

deal_damage_activated::deal_damage_activated(piece* owner_, int activation_type_, int activation_cost_,
                                             calculation* amount_calculation_, int ability_category_type_,
                                             const condition_list& piece_conditions_, int num_targets_,
                                             const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      deal_damage(amount_calculation_, ability_category_type_, piece_conditions_, num_targets_) {
    desc = desc_;
    desc_long = desc_long_;
}

deal_damage_activated::~deal_damage_activated() {}

bool deal_damage_activated::resolve(game_state* game) { return deal_damage::resolve(game, this); }

void deal_damage_activated::reset(game_state* game) { deal_damage::reset(game, this); }
