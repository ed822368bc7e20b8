#include "turns/phase_spawn.h"

#include <cstdint>

#include "actions/action_goto_next_phase.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "turns/phase_sequence.h"

namespace {

// A cell is open for the player while no creature of the player stands in
// it; locations and the other side's pieces leave it open.
bool is_open_for(const zone* cell, const player* p) {
    for (const piece* q : cell->pieces) {
        if (q->is_creature && q->controller == p) return false;
    }
    return true;
}

}  // namespace

phase_spawn::phase_spawn() {}

void phase_spawn::init(game_state* game) {
    const int rows[2] = {5, 1};  // silver's spawn row, gold's
    for (int side = 0; side < 2; ++side) {
        spawn_cells[side].clear();
        for (int column = 0; column < 5; ++column) {
            zone* cell = game->zones_by_id[ZONE_A1 + 5 * column + rows[side] - 1];
            if (!cell->portal[side]) spawn_cells[side].push_back(cell);
        }
    }
}

action_group* phase_spawn::handle(game_state* game, phase_step step) {
    int phase_id = game->phases->phase_id_at(game->phases->current_index());
    player* p = phase_id == PHASE_ID_SPAWN_P2 ? game->second_player : game->first_player;
    switch (step) {
    case PHASE_STEP_BUILD_ACTIONS: {
        // The end of the phase is always offered, last.
        actions.clear();
        action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
        next->init(p);
        actions.push_back(next);
        return game->make_action_group(actions);
    }
    case PHASE_STEP_ENTER:
        on_enter(game, p);
        return nullptr;
    case PHASE_STEP_EXIT:
        // Spawn points not spent in the phase are lost.
        p->spawn_pool->clear(game);
        return nullptr;
    }
    return nullptr;
}

void phase_spawn::on_enter(game_state* game, player* p) {
    game->grant_turn_spawn_points(p);
    // The bonus has just been granted.
    game->journal_set_int(&game->bonus_spawn_points[p->is_silver ? 0 : 1], 0);
    add_open_spawn_zones(game, p, spawn_cells[p->is_silver ? 0 : 1]);
}

void phase_spawn::add_open_spawn_zones(game_state* game, player* p, const std::vector<zone*>& cells) {
    for (zone* cell : cells) {
        if (is_open_for(cell, p)) game->add_spawn_zone(p, cell);
    }
}

bool phase_spawn::should_skip(game_state* game, int phase_id) {
    player* p;
    if (phase_id == PHASE_ID_SPAWN_P1) {
        p = game->first_player;
    } else if (phase_id == PHASE_ID_SPAWN_P2) {
        p = game->second_player;
    } else {
        return false;
    }
    if (run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, p)) return false;
    notify_event(EVENT_ID_DOESNT_GET_SPAWN_PHASE, game, p);
    if (!game->anyone_searching()) {
        raise_event(EVENT_ID_INFO, game, p->name + " skips their spawn phase",
                    reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_DOESNT_GET_SPAWN_PHASE)));
    }
    return true;
}

std::vector<zone*> phase_spawn::open_spawn_cells(player* p) {
    std::vector<zone*> open;
    for (zone* cell : spawn_cells[p->is_silver ? 0 : 1]) {
        if (is_open_for(cell, p)) open.push_back(cell);
    }
    return open;
}
