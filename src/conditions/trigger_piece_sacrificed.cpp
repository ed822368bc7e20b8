/*
 * Filters EVENT_ID_PIECE_SACRIFICED. test_trigger reads event_info_piece_sacrificed, checks the
 * piece, then asks each player condition about the sacrificing player, and records the piece and
 * zone as context before it answers.
 */
#include "conditions/trigger_piece_sacrificed.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_sacrificed.h"

trigger_piece_sacrificed::trigger_piece_sacrificed(const condition_list& piece_conditions_,
                                                   const condition_list& player_conditions_)
    : condition("trigger piece sacrified"), piece_conditions(piece_conditions_), player_conditions(player_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_PIECE_SACRIFICED;
}

// The listed conditions belong to the program, not to these lists.
trigger_piece_sacrificed::~trigger_piece_sacrificed() {}

bool trigger_piece_sacrificed::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    if (!can_read_trigger_data(source, event_data)) return false;
    const event_info_piece_sacrificed* info = static_cast<const event_info_piece_sacrificed*>(event_data);
    if (!piece_conditions_met(piece_conditions, game, source, info->piece)) return false;
    // Starts true so an empty player list passes. The loop stops at the first player condition
    // that fails, and each condition is asked with the sacrificed piece.
    bool sacrificer_matches = true;
    for (condition* c : player_conditions) {
        if (!c->test_player(game, source, info->piece, info->player)) {
            sacrificer_matches = false;
            break;
        }
    }
    // Context is written whenever the piece matched, even when a player condition failed, so a
    // false answer can still change the ability's context.
    source->set_context_piece(game, info->piece);
    source->set_context_zone(game, info->zone);
    return sacrificer_matches;
}

bool trigger_piece_sacrificed::reads_event(int event_id) const { return event_id == EVENT_ID_PIECE_SACRIFICED; }
