/*
 * Mimic fires when its owner is among the declared attackers of a running combat. resolve offers
 * each creature of the owner's cell that it may target and that currently holds no Mimic.
 * on_sub_action_done then reads the chosen creature's power once and sets the owner's power to
 * that value with a pooled effect filed until the combat ends. candidate_abilities is shared
 * scratch space for the Mimic test.
 */
#include "abilities/library/combat_outcomes/mimic.h"

#include <algorithm>

#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_set_power.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"

mimic::mimic(piece* owner_) : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS) {
    desc = "Mimic";
    desc_long = "When this creature attacks, choose another local creature without Mimic. This creature's power "
                "becomes that creature's power until the end of the combat.";
    candidate_abilities.reserve(16);
}

bool mimic::should_trigger(game_state* game, void* event_data, bool*) {
    if (game->current_battle == nullptr || event_data == nullptr) return false;
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    return std::find(declared->attackers.begin(), declared->attackers.end(), owner) != declared->attackers.end();
}

// The abilities are read through the current modifiers, so a Mimic granted by another effect also
// excludes a creature.
bool mimic::holds_mimic(game_state* game, piece* p) {
    candidate_abilities.clear();
    run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, p, candidate_abilities);
    for (const triggered_ability* a : candidate_abilities) {
        if (a->type_id == class_type_id) return true;
    }
    return false;
}

bool mimic::resolve(game_state* game) {
    if (owner->zone == nullptr) return false;
    for (piece* p : owner->zone->pieces) {
        // Allied and enemy creatures alike are offered; the filter is only creature, targetable
        // and without Mimic.
        if (!p->is_creature) continue;
        if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
        if (holds_mimic(game, p)) continue;
        offer_piece_choice(this, game, player, p, desc);
    }
    // Returns false even when choices were offered.
    return false;
}

void mimic::on_sub_action_done(game_state* game, action* child, bool) {
    if (child == nullptr || child->type_id != action_choose_piece::class_type_id) return;
    piece* chosen = static_cast<action_choose_piece*>(child)->piece;
    if (chosen == nullptr) return;
    // The power is taken once, at the moment of choice, so later changes to the chosen creature do
    // not follow.
    const int power = run_power_modifiers(game->power_modifiers, game, chosen);
    effect_set_power* copied = game->take_pooled<effect_set_power>();
    copied->init(player, this, owner, power);
    copied->apply(game);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, copied);
}
