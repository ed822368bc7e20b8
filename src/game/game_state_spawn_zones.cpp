// The cells a player may spawn into by default.

#include <vector>

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"
#include "turns/phase_spawn.h"

namespace {

bool controls_piece_in(const zone* z, const player* pl) {
    for (const piece* p : z->pieces) {
        if (p->controller == pl) return true;
    }
    return false;
}

// A candidate stays when the player controls a piece in it or anywhere in
// its column.
void append_reachable(const std::vector<zone*>& candidates, const player* pl, std::vector<zone*>& out) {
    for (zone* cell : candidates) {
        bool reachable = controls_piece_in(cell, pl);
        for (std::size_t i = 0; !reachable && i < cell->same_letter.size(); ++i) {
            reachable = controls_piece_in(cell->same_letter[i], pl);
        }
        if (reachable) out.push_back(cell);
    }
}

}  // namespace

void game_state::get_spawn_zones(player* pl, std::vector<zone*>& out) {
    // The acting player keeps the zones fixed when its spawn phase was
    // entered; the other side's are worked out afresh.
    if (pl == get_acting_player()) {
        append_reachable(spawn_zones[pl->is_silver ? 0 : 1], pl, out);
    } else {
        spawn_phase->open_spawn_cells(pl, spawn_phase->open_cells_scratch);
        append_reachable(spawn_phase->open_cells_scratch, pl, out);
    }
}
