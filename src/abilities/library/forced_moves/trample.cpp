/*
 * Trample offers one zone choice per cell adjacent to the owner's cell. The chosen cell becomes
 * the target of an effect_trample, applied at once and kept until combat ends, and the resolution
 * is raised then.
 */
#include "abilities/library/forced_moves/trample.h"

#include "actions/action_choose_zone.h"
#include "effects/effect_trample.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

trample::trample(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Trample";
    desc_long = "Once each local enemy has been assigned damage enough to disrupt or destroy it, extra damage "
                "may be assigned to enemies in the chosen adjacent cell.";
}

trample::~trample() {}

bool trample::resolve(game_state* game) {
    // The owner must stand in a zone; a zone with no adjacent cells offers nothing, and resolve
    // still returns false.
    for (zone* cell : owner->zone->adjacent) {
        action_choose_zone* choice = game->take_pooled<action_choose_zone>();
        choice->init(player, cell, desc);
        offer_alternative(game, choice);
    }
    return false;
}

void trample::on_sub_action_done(game_state* game, action* child, bool) {
    // Only a zone choice creates the effect; any other child raises nothing.
    if (child->type_id != action_choose_zone::class_type_id) return;
    effect_trample* spill = game->take_pooled<effect_trample>();
    spill->init(player, this, owner, static_cast<action_choose_zone*>(child)->zone);
    spill->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, spill);
    // The resolved event comes from here rather than from resolve, so it follows the player's
    // choice of cell.
    raise_resolved(game, resolved_targets, type_id);
}
