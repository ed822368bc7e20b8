#pragma once

// What the spawn-point abilities ask of the turn: whether the game is in a
// player's own spawn phase, and which spawn pool is the player's.

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

// The first spawn phase for the turn's first player, the second for its
// second player.
inline bool in_players_own_spawn_phase(const game_state* game, const player* p) {
    if (p == nullptr || game->phases == nullptr) return false;
    const int phase_id = game->phases->phase_id_at(game->phases->current_index());
    return (p == game->first_player && phase_id == PHASE_ID_SPAWN_P1) ||
           (p == game->second_player && phase_id == PHASE_ID_SPAWN_P2);
}

inline spawn_pool* spawn_pool_of(const game_state* game, const player* p) {
    return game->spawn_pools[p->is_silver ? 0 : 1];
}
