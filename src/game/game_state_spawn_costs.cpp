// What spawning a piece costs: the spawn cost after the rules' modifiers
// and the printed aspect costs. The spawn pool asks it when it prices a
// spawn; the payment itself is in game_state_spawn_payments.cpp.

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

void game_state::get_spawn_costs(piece* p, zone* z, int& out_cost, int& out_fear, int& out_valor,
                                 int& out_madness, int& out_passion) {
    out_cost = run_spawn_cost_modifiers(spawn_cost_modifiers, this, p, z);
    out_fear = p->aspect_cost_fear;
    out_valor = p->aspect_cost_valor;
    out_madness = p->aspect_cost_madness;
    out_passion = p->aspect_cost_passion;
}
