#include "conditions/trigger_spawn_phase_skipped_for_player.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "journal/events/event_ids.h"

trigger_spawn_phase_skipped_for_player::trigger_spawn_phase_skipped_for_player(bool ability_controller_)
    : condition("spawn phase skipped"), ability_controller(ability_controller_) {
    type_id = CONDITION_TYPE_TRIGGER_SPAWN_PHASE_SKIPPED_FOR_PLAYER;
}

trigger_spawn_phase_skipped_for_player::~trigger_spawn_phase_skipped_for_player() {}

bool trigger_spawn_phase_skipped_for_player::test_trigger(game_state*, ability* source, void* event_data, bool*) {
    // The player is only compared, never read through, so no player is an
    // answer too: another player than the ability's.
    if (source == nullptr || !reads_event(trigger_event_of(source))) return false;
    const bool same = event_data != nullptr && static_cast<const player*>(event_data) == source->player;
    return ability_controller ? same : !same;
}

bool trigger_spawn_phase_skipped_for_player::reads_event(int event_id) const {
    return event_id == EVENT_ID_DOESNT_GET_SPAWN_PHASE;
}
