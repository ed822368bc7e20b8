/*
 * Gives the owner a static ability until an event. The constructor makes this ability the granted
 * one's parent and composes the texts from it. bind reaches only the granted ability. Each
 * resolution starts one grant of effect_gain_static_abilities to the owner, filed under expire_id,
 * then reports itself resolved.
 */
#include "abilities/framework/activated_static_ability.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/grant_support.h"
#include "effects/effect_gain_static_abilities.h"
#include "game/piece.h"

activated_static_ability::activated_static_ability(piece* owner_, static_ability* granted_ability_, bool gaining_,
                                                   int expire_id_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_ACTIVATED_STATIC_ABILITY, owner_, activation_type_, activation_cost_),
      granted_ability(granted_ability_),
      expire_id(expire_id_),
      gaining(gaining_) {
    granted_ability->parent_ability = this;
    compose_grant_texts(this, granted_ability, gaining, expire_id);
}

activated_static_ability::~activated_static_ability() {}

void activated_static_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    granted_ability->bind(game, all_pieces);
}

bool activated_static_ability::resolve(game_state* game) {
    if (grant_can_end_at(expire_id)) {
        // Set just before the grant, so the granted ability acts for whoever controls the owner at
        // resolution.
        granted_ability->set_player(game, owner->controller);
        start_grant<effect_gain_static_abilities>(game, owner->controller, this, granted_ability, owner, expire_id);
    }
    raise_resolved(game, resolved_targets, type_id);
    return false;
}
