#include "turns/phase_spawn.h"

#include <cstdint>

#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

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

action_group* phase_spawn::handle(game_state*, phase_step) { return nullptr; }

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
