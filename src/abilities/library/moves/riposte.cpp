/*
 * Triggers on the disrupted-and-moved event only when the event's piece is the owner. It then
 * offers the owner's one-cell steps and, if any step exists, a pass. resolve returns false even
 * after offering choices.
 */
#include "abilities/library/moves/riposte.h"

#include "abilities/library/moves/move_destinations.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_disrupted.h"

riposte::riposte(piece* owner_) : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_DISRUPTED_MOVED) {
    desc = "Riposte";
    desc_long = "When this creature is disrupted into another cell, it may move to a cell beside that cell.";
}

bool riposte::should_trigger(game_state*, void* event_data, bool*) {
    const event_info_piece_disrupted* disrupted = static_cast<const event_info_piece_disrupted*>(event_data);
    // A null event never triggers.
    return disrupted != nullptr && disrupted->piece == owner;
}

bool riposte::resolve(game_state* game) {
    if (owner == nullptr) return false;
    if (offer_unlinked_adjacent_steps(game, this, owner, player)) {
        // The pass is offered only alongside at least one step; with no step, nothing is offered.
        offer_unlinked_pass(game, this, player, owner->controller, owner);
    }
    return false;
}
