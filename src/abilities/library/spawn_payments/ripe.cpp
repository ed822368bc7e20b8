/*
 * Watches sacrifices. should_trigger compares the sacrificed piece with the owner, and resolve
 * pays the fixed amount into the controller's spawn pool during that player's own spawn phase, or
 * books it as bonus spawn points otherwise.
 */
#include "abilities/library/spawn_payments/ripe.h"

#include <string>

#include "abilities/library/spawn_payments/own_spawn_phase.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_sacrificed.h"
#include "players/spawn_pool.h"

ripe::ripe(piece* owner_, int amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_SACRIFICED), amount(amount_) {
    // The texts are built once here, so they show the amount given at construction; an amount of 2
    // gives "Ripe 2".
    const std::string x = std::to_string(amount);
    desc = "Ripe " + x;
    desc_long = "When this creature is sacrificed during your spawn phase, gain +" + x +
                " spawn points. Otherwise, gain +" + x + " spawn points at the beginning of your next spawn phase.";
}

ripe::~ripe() {}

bool ripe::should_trigger(game_state*, void* event_data, bool*) {
    const event_info_piece_sacrificed* sacrificed = static_cast<const event_info_piece_sacrificed*>(event_data);
    return sacrificed != nullptr && sacrificed->piece == owner;
}

bool ripe::resolve(game_state* game) {
    ::player* controller = owner->controller;
    // A piece with no controller grants nothing.
    if (controller == nullptr) return false;
    if (in_players_own_spawn_phase(game, controller)) {
        spawn_pool_of(game, controller)->add_points(game, amount, true);
    } else {
        game->add_bonus_spawn_points(controller, amount);
    }
    return false;
}
