/*
 * Filters EVENT_ID_PIECE_ENTERED_PLAY. test_trigger reads the event's
 * event_info_piece_entered_play and rejects an unspawned piece when spawning_only is set.
 * Otherwise it answers with the piece conditions alone and sets no ability context.
 */
#include "conditions/trigger_piece_entered_play.h"

#include "foundation/condition_types.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_entered_play.h"

trigger_piece_entered_play::trigger_piece_entered_play(bool spawning_only_, const condition_list& piece_conditions_)
    : condition("trigger piece entered play"), spawning_only(spawning_only_), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY;
}

// The listed conditions belong to the program, not to this list.
trigger_piece_entered_play::~trigger_piece_entered_play() {}

bool trigger_piece_entered_play::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    if (!can_read_trigger_data(source, event_data)) return false;
    const event_info_piece_entered_play* info = static_cast<const event_info_piece_entered_play*>(event_data);
    // The spawn check runs first, so with spawning_only an unspawned piece never reaches the piece
    // conditions.
    if (spawning_only && !info->spawned) return false;
    return piece_conditions_met(piece_conditions, game, source, info->piece);
}

bool trigger_piece_entered_play::reads_event(int event_id) const { return event_id == EVENT_ID_PIECE_ENTERED_PLAY; }
