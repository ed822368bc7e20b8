// Paying for a spawn from the player's spawn pool: the game state's side of
// it hands the work to the pool, which prices the spawn itself.

#include "game/game_state.h"
#include "players/player.h"
#include "players/spawn_pool.h"

bool game_state::can_pay_spawn_cost(piece* p, zone* z, player* pl) {
    return pl->spawn_pool->can_afford(this, p, z, pl);
}

void game_state::pay_spawn_cost(piece* p, zone* z, player* pl) {
    pl->spawn_pool->pay_aspect_cost(this, p, z, pl);
}

int game_state::get_spawn_points(player* pl) {
    return pl->spawn_pool->total_points();
}
