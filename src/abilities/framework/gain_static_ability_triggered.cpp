/*
 * Implements a triggered ability that grants its own static ability to its own piece until an
 * event, each time it resolves. bind first binds the granted ability, then puts a persistent one's
 * rule in force once, and only then binds the trigger listener. resolve starts one grant through
 * start_grant when expire_id can be filed.
 */
#include "abilities/framework/gain_static_ability_triggered.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/grant_support.h"
#include "effects/effect_gain_static_abilities.h"

gain_static_ability_triggered::gain_static_ability_triggered(piece* owner_, static_ability* granted_ability_,
                                                             int expire_id_, int trigger_event_,
                                                             const condition_list& trigger_conditions_,
                                                             const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_GAIN_STATIC_ABILITY_TRIGGERED, owner_, trigger_event_, trigger_conditions_),
      expire_id(expire_id_),
      granted_ability(granted_ability_) {
    granted_ability->parent_ability = this;
    desc = desc_;
    desc_long = desc_long_;
}

// The granted ability is not this one's to destroy.
gain_static_ability_triggered::~gain_static_ability_triggered() {}

void gain_static_ability_triggered::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // The mark comes before the granted ability's bind, so any hook that bind registers is
    // detected and not applied a second time.
    const std::size_t mark = open_records_mark(game);
    granted_ability->bind(game, all_pieces);
    put_persistent_rule_in_force(game, granted_ability, mark);
    // The trigger listener is bound last, once the granted ability is ready.
    triggered_ability::bind(game, all_pieces);
}

bool gain_static_ability_triggered::resolve(game_state* game) {
    if (grant_can_end_at(expire_id)) {
        start_grant<effect_gain_static_abilities>(game, player, this, granted_ability, owner, expire_id);
    }
    // Always false: there is no choice and nothing is pending.
    return false;
}
