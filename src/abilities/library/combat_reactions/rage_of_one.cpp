/*
 * Lends a friendly lone attacker near the owner a Ferocity ability for the rest of the combat.
 * bind builds one ferocity per piece of the game from a hand-made record and keeps each at the
 * piece's position in ferocities. should_trigger filters the attackers declaration, and reset
 * journals the lone attacker. resolve then picks that attacker's own ferocity and files a pooled
 * effect granting it until the combat ends. bind has to run before resolve, which reads
 * ferocities.
 */
#include "abilities/library/combat_reactions/rage_of_one.h"

#include <algorithm>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/activated_ability.h"
#include "effects/effect_gain_activated_abilities.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"

// Listens for attacker declarations; attacker starts null, so resolve lends nothing before a first
// trigger.
rage_of_one::rage_of_one(piece* owner_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS), attacker(nullptr) {
    queue_on_trigger = false;
    desc = "Rage of One";
    desc_long = "When another friendly creature in this cell or an adjacent cell attacks alone, it gains "
                "\"Ferocity\" this combat.";
}

void rage_of_one::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // Bound again (another game's pieces), the earlier set is replaced; the
    // game state it was made for frees it.
    ferocities.clear();
    ferocities.reserve(all_pieces.size());
    // The record a piece file gives a ferocity: a combat blade ability that
    // costs a single blade.
    ability_record fury_record;
    fury_record.type_id = ABILITY_TYPE_FEROCITY;
    fury_record.type_name = "ABILITY_TYPE_FEROCITY";
    fury_record.arguments = {{"act_type", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT},
                             {"act_cost", ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE}};
    // Every piece gets a slot, null included, so ferocities[i] stays paired with all_pieces[i];
    // resolve looks a ferocity up by the attacker's index and checks its owner to catch a
    // mismatch.
    for (piece* p : all_pieces) {
        activated_ability* fury = static_cast<activated_ability*>(build_kept_ability(game, fury_record, p));
        if (fury != nullptr) {
            // The ferocity starts with this ability's player; resolve switches it to the
            // attacker's controller just before lending it.
            fury->player = player;
            fury->bind(game, all_pieces);
        }
        ferocities.push_back(fury);
    }
    // The base bind runs last, after every ferocity is built and bound.
    triggered_ability::bind(game, all_pieces);
}

bool rage_of_one::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    // Only a declaration with exactly one attacker counts: a declaration with two attackers stops
    // here.
    if (declared == nullptr || declared->attackers.size() != 1) return false;
    if (game->current_battle == nullptr) return false;
    // Regular and deathblow attacks pass; every other attack type returns false.
    if (declared->attack_type != ATTACK_TYPE_REGULAR && declared->attack_type != ATTACK_TYPE_DEATHBLOW) return false;
    piece* lone = declared->attackers[0];
    // The owner itself, and pieces that are not friendly creatures, are turned away.
    if (!game->is_other_friendly_creature(owner->controller, owner, lone)) return false;
    if (lone->zone == nullptr || owner->zone == nullptr) return false;
    // The same cell triggers at once; otherwise the attacker's cell must be in the owner's zone's
    // adjacent list.
    if (lone->zone == owner->zone) return true;
    const std::vector<zone*>& beside = owner->zone->adjacent;
    return std::find(beside.begin(), beside.end(), lone->zone) != beside.end();
}

void rage_of_one::reset(game_state* game, void* event_data) {
    // Reads attackers[0] without a check, relying on should_trigger admitting only one-attacker
    // declarations; the journaled setter lets the change be undone.
    game->journal_set_piece(&attacker, static_cast<const event_info_declared_attackers*>(event_data)->attackers[0]);
}

bool rage_of_one::resolve(game_state* game) {
    // An index outside the vector built by bind lends nothing.
    if (attacker == nullptr || attacker->index < 0 || attacker->index >= static_cast<int>(ferocities.size()))
        return false;
    activated_ability* fury = ferocities[attacker->index];
    // A null slot, or one built for a different piece, lends nothing.
    if (fury == nullptr || fury->owner != attacker) return false;
    fury->set_player(game, attacker->controller);
    effect_gain_activated_abilities* lent = game->take_pooled<effect_gain_activated_abilities>();
    lent->init(player, this, fury, attacker, false);
    lent->apply(game);
    // Filed under the combat's end, so the lent ferocity lasts only this combat; every path
    // answers false.
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, lent);
    return false;
}
