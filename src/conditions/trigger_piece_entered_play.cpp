#include "conditions/trigger_piece_entered_play.h"

#include "foundation/condition_types.h"
#include "journal/events/event_info_piece_entered_play.h"

trigger_piece_entered_play::trigger_piece_entered_play(bool spawning_only_, const condition_list& piece_conditions_)
    : condition("trigger piece entered play"), spawning_only(spawning_only_), piece_conditions(piece_conditions_) {
    type_id = CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY;
}

trigger_piece_entered_play::~trigger_piece_entered_play() {}

bool trigger_piece_entered_play::test_trigger(game_state* game, ability* source, void* event_data, bool*) {
    const event_info_piece_entered_play* info = static_cast<const event_info_piece_entered_play*>(event_data);
    if (info == nullptr) return false;
    if (spawning_only && !info->spawned) return false;
    return piece_conditions_met(piece_conditions, game, source, info->piece);
}
