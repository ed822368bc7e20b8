/*
 * Sets up Oskel Lord's uniqueness at construction and its destruction trigger. should_trigger
 * compares the destroyed piece with the owner, and resolve passes the loss of one victory point to
 * the shared award routine along with the game's award modifiers.
 */
#include "abilities/library/scoring/oskellord.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/hooks/victory_point_award.h"

oskellord::oskellord(piece* owner_) : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_DESTROYED) {
    // A null owner is accepted here, and then only the uniqueness marking is skipped.
    if (owner != nullptr) {
        owner->is_unique = true;
        owner->unique_name = "Oskel Lord";
    }
    desc = "Oskel Lord";
    desc_long = "";
}

std::string oskellord::get_long_desc() const { return desc; }

bool oskellord::should_trigger(game_state*, void* event_data, bool*) {
    const event_info_piece_destroyed* info = static_cast<const event_info_piece_destroyed*>(event_data);
    return info != nullptr && info->piece == owner;
}

bool oskellord::resolve(game_state* game) {
    award_victory_points(game->victory_point_award_modifiers, game, -1, owner->controller, this);
    return false;
}
