#include "conditions/trigger_spawn_phase_skipped_for_player.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"

trigger_spawn_phase_skipped_for_player::trigger_spawn_phase_skipped_for_player(bool ability_controller_)
    : condition("spawn phase skipped"), ability_controller(ability_controller_) {
    type_id = CONDITION_TYPE_TRIGGER_SPAWN_PHASE_SKIPPED_FOR_PLAYER;
}

trigger_spawn_phase_skipped_for_player::~trigger_spawn_phase_skipped_for_player() {}

bool trigger_spawn_phase_skipped_for_player::test_trigger(game_state*, ability* source, void* event_data, bool*) {
    // The data is only compared, never read through, so any event's data
    // gives an answer: no player, or data that is no player, is another
    // player than the ability's.
    if (source == nullptr) return false;
    const bool same = event_data != nullptr && static_cast<const player*>(event_data) == source->player;
    return ability_controller ? same : !same;
}
