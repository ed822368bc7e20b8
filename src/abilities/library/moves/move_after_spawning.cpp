/*
 * Works in three stages: should_trigger filters the entered-play event, reset journals the
 * entering piece into spawned_piece, and resolve offers that piece's steps and the pass.
 */
#include "abilities/library/moves/move_after_spawning.h"

#include "abilities/library/moves/move_destinations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_entered_play.h"

move_after_spawning::move_after_spawning(piece* owner_, const condition_list& piece_conditions_,
                                         const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PIECE_ENTERED_PLAY),
      spawned_piece(nullptr),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

move_after_spawning::~move_after_spawning() {}

bool move_after_spawning::should_trigger(game_state* game, void* event_data, bool* resolve) {
    if (!triggered_ability::should_trigger(game, event_data, resolve)) return false;
    const event_info_piece_entered_play* entry = static_cast<const event_info_piece_entered_play*>(event_data);
    // Missing event data, an entry that was not a spawn, or no entering piece ends the check
    // before the conditions are asked.
    if (entry == nullptr || !entry->spawned || entry->piece == nullptr) return false;
    return piece_conditions_met(piece_conditions, game, this, entry->piece);
}

void move_after_spawning::reset(game_state* game, void* event_data) {
    const event_info_piece_entered_play* entry = static_cast<const event_info_piece_entered_play*>(event_data);
    // Journaled so that an undo restores the previous piece; missing event data stores null, and
    // resolve then offers nothing.
    game->journal_set_piece(&spawned_piece, entry != nullptr ? entry->piece : nullptr);
}

bool move_after_spawning::resolve(game_state* game) {
    piece* spawned = spawned_piece;
    if (spawned == nullptr) return false;
    // The pass is added only when at least one step was offered, so a spawned piece with no open
    // neighbour gets neither.
    if (offer_unlinked_adjacent_steps(game, this, spawned, player)) {
        offer_unlinked_pass(game, this, spawned->controller, spawned->controller, spawned);
    }
    return false;
}
