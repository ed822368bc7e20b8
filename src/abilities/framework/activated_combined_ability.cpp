#include "abilities/framework/activated_combined_ability.h"

#include "abilities/catalogue/ability_types.h"

activated_combined_ability::activated_combined_ability(piece* owner_, const std::vector<activated_ability*>& parts_,
                                                       bool any_order_, const std::string& desc_,
                                                       const std::string& desc_long_, int activation_type_,
                                                       int activation_cost_)
    : activated_ability(ABILITY_TYPE_ACTIVATED_COMBINED_ABILITY, owner_, activation_type_, activation_cost_),
      any_order(any_order_),
      parts(parts_),
      current(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    for (activated_ability* part : parts) {
        part->parent_ability = this;
        used[part] = false;
    }
}

// The parts are not this ability's to destroy.
activated_combined_ability::~activated_combined_ability() {}

bool activated_combined_ability::resolve(game_state*) { return false; }
