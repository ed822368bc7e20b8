/*
 * Trigger filter passing when the current phase is listed; the check is handed to
 * current_phase_listed, which reads the phase from the game rather than from the event.
 */
#include "conditions/trigger_phase_exited.h"

#include "abilities/framework/ability.h"
#include "conditions/side_and_phase_checks.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "turns/phase_sequence.h"

trigger_phase_exited::trigger_phase_exited(const std::vector<int>& phase_ids_, bool only_if_active_player_)
    : condition("phase exited"), phase_ids(phase_ids_), only_if_active_player(only_if_active_player_) {
    type_id = CONDITION_TYPE_TRIGGER_PHASE_EXITED;
}

trigger_phase_exited::~trigger_phase_exited() {}

bool trigger_phase_exited::test_trigger(game_state* game, ability* source, void*, bool*) {
    // The event data is never read, so the answer comes from the game's phase sequence and acting
    // player alone.
    return current_phase_listed(phase_ids, only_if_active_player, game, source);
}
