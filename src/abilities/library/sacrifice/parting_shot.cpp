/*
 * Implements Parting Shot, a triggered ability that fires when its owner is disrupted and moved.
 * On trigger it records, through the journal, the cell the owner was moved out of. On resolution
 * it offers one special attack by the owner against whichever enemy creatures are in that cell at
 * that moment. reset runs with the event data and stores the cell, and resolve reads it; with no
 * cell stored, nothing is offered. The attacker and defender vectors are members that are cleared
 * and refilled at each resolution.
 */
#include "abilities/library/sacrifice/parting_shot.h"

#include <string>

#include "actions/action_special_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"

parting_shot::parting_shot(piece* owner_, int amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_DISRUPTED_MOVED),
      disrupted_from(nullptr),
      amount(amount_) {
    const std::string x = std::to_string(amount);
    desc = "Parting Shot " + x;
    desc_long = "When this creature is disrupted out of a cell, it makes a " + x +
                "-power attack against the enemy creatures in that cell.";
    // Only the owner ever attacks, so one slot is enough, and the push_back in resolve then stays
    // within the reserved capacity.
    attackers_.reserve(1);
}

parting_shot::~parting_shot() {}

bool parting_shot::should_trigger(game_state*, void* event_data, bool*) {
    const event_info_piece_disrupted* disrupted = static_cast<const event_info_piece_disrupted*>(event_data);
    // Comparing from and to rejects disruptions that leave the owner in the same cell, since no
    // cell was left.
    return disrupted != nullptr && disrupted->piece == owner && disrupted->from != disrupted->to;
}

void parting_shot::reset(game_state* game, void* event_data) {
    // Journaled write of the cell left; resolve reads it later.
    game->journal_set_zone(&disrupted_from, static_cast<const event_info_piece_disrupted*>(event_data)->from);
}

bool parting_shot::resolve(game_state* game) {
    // Nothing stored means no trigger has been recorded yet, so no attack is offered.
    if (disrupted_from == nullptr) return false;
    attackers_.clear();
    attackers_.push_back(owner);
    defenders_.clear();
    // Defenders are gathered at resolution, not at trigger time, so only creatures in the cell now
    // count; the list may be empty and the attack is still offered.
    for (piece* p : disrupted_from->pieces) {
        if (game->is_enemy_creature(owner->controller, p)) defenders_.push_back(p);
    }
    action_special_attack* attack = game->take_pooled<action_special_attack>();
    // The attack goes from the owner's current zone into the cell it left.
    attack->init(desc, this, player, owner->controller, owner->zone, disrupted_from, amount, attackers_, defenders_);
    pending_actions.push_back(attack);
    return false;
}
