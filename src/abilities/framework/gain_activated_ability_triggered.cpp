/*
 * Implements a triggered ability that grants its activated ability to its own piece each time it
 * resolves, until the expire event. The constructor links the granted ability back to this one as
 * its parent. rules_out defers to the trigger conditions. resolve passes the grant to start_grant,
 * which takes a pooled effect, applies it and files it under expire_id.
 */
#include "abilities/framework/gain_activated_ability_triggered.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/grant_support.h"
#include "effects/effect_gain_activated_abilities.h"

gain_activated_ability_triggered::gain_activated_ability_triggered(piece* owner_,
                                                                   activated_ability* granted_ability_,
                                                                   int expire_id_, int trigger_event_,
                                                                   const condition_list& trigger_conditions_,
                                                                   const std::string& desc_,
                                                                   const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_GAIN_ACTIVATED_ABILITY_TRIGGERED, owner_, trigger_event_, trigger_conditions_),
      expire_id(expire_id_),
      granted_ability(granted_ability_) {
    // Every grant passes this same granted object, so each of them sees this ability as its
    // parent.
    granted_ability->parent_ability = this;
    desc = desc_;
    desc_long = desc_long_;
}

// The granted ability is not this one's to destroy.
gain_activated_ability_triggered::~gain_activated_ability_triggered() {}

bool gain_activated_ability_triggered::rules_out(game_state* game, void* event_data) {
    return conditions_refuse(game, event_data);
}

bool gain_activated_ability_triggered::resolve(game_state* game) {
    if (grant_can_end_at(expire_id)) {
        start_grant<effect_gain_activated_abilities>(game, player, this, granted_ability, owner, expire_id);
    }
    // The answer is false whether or not a grant started, because the single step leaves nothing
    // pending.
    return false;
}
