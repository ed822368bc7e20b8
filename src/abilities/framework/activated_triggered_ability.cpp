/*
 * Gives the owner a triggered ability until an event, in the same way as the static grant. The
 * constructor makes this ability the granted one's parent and composes the texts. bind binds only
 * the granted ability. Each resolution starts one grant of effect_gain_triggered_abilities to the
 * owner, filed under expire_id.
 */
#include "abilities/framework/activated_triggered_ability.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/grant_support.h"
#include "effects/effect_gain_triggered_abilities.h"
#include "game/piece.h"

activated_triggered_ability::activated_triggered_ability(piece* owner_, triggered_ability* granted_ability_,
                                                         bool gaining_, int expire_id_, int activation_type_,
                                                         int activation_cost_)
    : activated_ability(ABILITY_TYPE_ACTIVATED_TRIGGERED_ABILITY, owner_, activation_type_, activation_cost_),
      granted_ability(granted_ability_),
      expire_id(expire_id_),
      gaining(gaining_) {
    granted_ability->parent_ability = this;
    compose_grant_texts(this, granted_ability, gaining, expire_id);
}

// The granted ability is not this one's to destroy.
activated_triggered_ability::~activated_triggered_ability() {}

void activated_triggered_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    granted_ability->bind(game, all_pieces);
}

bool activated_triggered_ability::resolve(game_state* game) {
    // Under an event where no grant can be filed, the grant would never end, so none starts. The
    // resolution is still reported, and false is returned either way.
    if (grant_can_end_at(expire_id)) {
        // The controller is read at resolution, not at construction.
        granted_ability->set_player(game, owner->controller);
        start_grant<effect_gain_triggered_abilities>(game, owner->controller, this, granted_ability, owner,
                                                     expire_id);
    }
    raise_resolved(game, resolved_targets, type_id);
    return false;
}
