/*
 * Implements Reincarnate as a triggered ability on the piece-destroyed event. should_trigger fires
 * only when the event names the owner. resolve then queues into pending_actions, in graveyard
 * order, one move to the reserves for each other creature in the controller's graveyard.
 */
#include "abilities/library/destruction_replacement/reincarnate.h"

#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "players/player.h"

reincarnate::reincarnate(piece* owner_) : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_DESTROYED) {
    desc = "Reincarnate";
    desc_long =
        "When this creature is destroyed, put another creature from your graveyard into your reserves.";
}

reincarnate::~reincarnate() {}

bool reincarnate::should_trigger(game_state*, void* event_data, bool*) {
    const event_info_piece_destroyed* destroyed = static_cast<const event_info_piece_destroyed*>(event_data);
    return destroyed != nullptr && destroyed->piece == owner;
}

bool reincarnate::resolve(game_state* game) {
    ::player* controller = owner->controller;
    // Without a controller or a graveyard nothing is queued; the return is false here as on every
    // other path.
    if (controller == nullptr || controller->graveyard == nullptr) return false;
    for (piece* candidate : controller->graveyard->pieces) {
        // The owner is skipped even when it lies in the graveyard, and so is every non-creature.
        if (candidate == owner || !candidate->is_creature) continue;
        effect_move_piece* back = game->take_pooled<effect_move_piece>();
        back->init(player, this, candidate, controller->reserves);
        pending_actions.push_back(back);
    }
    return false;
}
