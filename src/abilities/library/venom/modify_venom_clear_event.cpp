/*
 * Activated ability that, on resolve, queues one effect changing the venom clear event to
 * clear_id, files that effect with the game to end at expire_id and reports the resolution, all in
 * one step.
 */
#include "abilities/library/venom/modify_venom_clear_event.h"

#include "effects/effect_modify_venom_clear_event.h"
#include "game/game_state.h"

modify_venom_clear_event::modify_venom_clear_event(piece* owner_, int clear_id_, int expire_id_, int activation_type_,
                                                   int activation_cost_, const std::string& desc_,
                                                   const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      clear_id(clear_id_),
      expire_id(expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool modify_venom_clear_event::resolve(game_state* game) {
    effect_modify_venom_clear_event* change = game->take_pooled<effect_modify_venom_clear_event>();
    change->init(player, this, clear_id);
    pending_actions.push_back(change);
    // Filed for expiry at expire_id in the same call that queues it.
    game->add_effect_until(expire_id, change);
    raise_resolved(game, resolved_targets, class_type_id);
    return false;
}
