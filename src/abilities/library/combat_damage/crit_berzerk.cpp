/*
 * Crit Berzerk turns its owner's modified life into extra combat damage and schedules the owner's
 * sacrifice for the end of the combat.
 */
#include "abilities/library/combat_damage/crit_berzerk.h"

#include "abilities/library/combat_damage/combat_damage_rearm.h"
#include "effects/effect_add_to_combat_damage.h"
#include "effects/effect_sacrifice_piece_on_trigger.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/value_hook_runners.h"

crit_berzerk::crit_berzerk(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Berzerk Crit X";
    desc_long = "During a combat, this piece deals additional damage equal to its life. It is sacrificed at the "
                "end of the combat.";
    // The effect is made once with amount 0 and kept by the ability; an ability with no owner
    // gives it a null player.
    damage_effect.reset(
        new effect_add_to_combat_damage(owner != nullptr ? owner->controller : nullptr, this, 0, DAMAGE_TYPE_BLADE));
}

crit_berzerk::~crit_berzerk() {}

bool crit_berzerk::resolve(game_state* game) {
    // Outside a battle the activation does nothing: there is no damage, no sacrifice and no
    // resolved report.
    if (game->current_battle == nullptr) return false;
    // The amount is the owner's life as the game's life modifiers report it, read when the ability
    // resolves, not when it is activated.
    const int life = run_life_modifiers(game->life_modifiers, game, owner);
    rearm_combat_damage(game, damage_effect.get(), owner, life, player, parent);
    pending_actions.push_back(damage_effect.get());

    // The sacrifice waits for the end of the combat, filed before the damage
    // is dealt.
    effect_sacrifice_piece_on_trigger* sacrifice = game->take_pooled<effect_sacrifice_piece_on_trigger>();
    sacrifice->init(player, this, owner, EVENT_ID_COMBAT_ENDED);
    sacrifice->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, sacrifice);

    raise_resolved(game, resolved_targets);
    return false;
}
