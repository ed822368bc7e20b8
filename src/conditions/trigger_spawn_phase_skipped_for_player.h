#pragma once

#include "conditions/condition.h"

// A trigger filter made for EVENT_ID_DOESNT_GET_SPAWN_PHASE, whose data is
// the player who skips the phase: with ability_controller, that player is
// the ability's player; without it, another player (no player included).
// The ability's player is the one it acted for at its last trigger, or the
// player whose warband brought it when it has never triggered.
//
// The data is only compared with the ability's player, never read through,
// so the filter answers for whatever event its ability listens for: another
// event's player (the one awarded a victory point) is compared the same
// way, and data that is no player is never the ability's player.
class trigger_spawn_phase_skipped_for_player : public condition {
public:
    bool ability_controller;

    explicit trigger_spawn_phase_skipped_for_player(bool ability_controller);
    ~trigger_spawn_phase_skipped_for_player() override;
    // The event data is taken as a player (player*) and only compared.
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
};
