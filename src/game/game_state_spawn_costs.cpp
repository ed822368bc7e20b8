// What spawning a piece costs, and its payment from the player's spawn pool.

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "players/spawn_pool.h"

void game_state::get_spawn_costs(piece* p, zone* z, int& out_cost, int& out_fear, int& out_valor,
                                 int& out_madness, int& out_passion) {
    out_cost = run_spawn_cost_modifiers(spawn_cost_modifiers, this, p, z);
    out_fear = p->aspect_cost_fear;
    out_valor = p->aspect_cost_valor;
    out_madness = p->aspect_cost_madness;
    out_passion = p->aspect_cost_passion;
}

bool game_state::can_pay_spawn_cost(piece* p, zone* z, player* pl) {
    return pl->spawn_pool->can_afford(this, p, z, pl);
}

void game_state::pay_spawn_cost(piece* p, zone* z, player* pl) {
    pl->spawn_pool->pay_aspect_cost(this, p, z, pl);
}

int game_state::get_spawn_points(player* pl) {
    return pl->spawn_pool->total_points();
}
