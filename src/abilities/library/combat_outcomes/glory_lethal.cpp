/*
 * Lethal Glory X takes a pooled scoring effect at each resolution, sets it up with the amount and
 * the owner's controller, applies it at once and files it to be removed when the turn ends. Each
 * use adds a separate effect, so two resolutions in one turn score twice for every enemy creature
 * destroyed.
 */
#include "abilities/library/combat_outcomes/glory_lethal.h"

#include <string>

#include "effects/effect_score_conquest_for_destroyed_this_combat.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

glory_lethal::glory_lethal(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), amount(amount_) {
    const std::string x = std::to_string(amount);
    desc = "Lethal Glory " + x;
    desc_long = "Until the end of the turn, gain " + x + " conquest points for each enemy creature destroyed.";
}

bool glory_lethal::resolve(game_state* game) {
    effect_score_conquest_for_destroyed_this_combat* scoring =
        game->take_pooled<effect_score_conquest_for_destroyed_this_combat>();
    scoring->init(player, this, amount, owner->controller);
    // The effect is applied before filing, so it already counts destructions that happen before
    // the turn ends.
    scoring->apply(game);
    game->add_effect_until(EVENT_ID_TURN_ENDED, scoring);
    raise_resolved(game, resolved_targets, type_id);
    return false;
}
