/*
 * Implements the one-cell stepping shared by gambits that move pieces cell by cell. A piece may
 * step only from a board cell, each admissible neighbour becomes a pooled move offer, and a
 * per-piece map counts the steps taken.
 */
#include "abilities/library/gambits/gambit_piece_steps.h"

#include "abilities/framework/ability.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {
// Zones with ids up to 5 are off the board: a piece in zone 5 cannot step, while one in zone 6
// can.
const int gambit_steps_last_off_board_zone = 5;
}

bool gambit_piece_on_board(const piece* p) {
    return p != nullptr && p->zone != nullptr && p->zone->id > gambit_steps_last_off_board_zone;
}

bool gambit_piece_can_step(game_state* game, piece* p) {
    if (!gambit_piece_on_board(p)) return false;
    return run_can_move_checks(game->can_move_checks, game, p->controller, p);
}

int offer_gambit_steps(game_state* game, ability* self, piece* p) {
    int offered = 0;
    for (zone* next : p->zone->adjacent) {
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, next, p, p->controller, false, false))
            continue;
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(self->player, self, p, next);
        self->offer_alternative(game, move);
        ++offered;
    }
    return offered;
}

int count_gambit_step(game_state* game, ptr_int_map& cells_moved, piece* p) {
    ptr_int_map::const_iterator entry = cells_moved.find(p);
    // Example: a piece absent from the map gets 1; one holding 2 becomes 3.
    const int n = entry == cells_moved.end() ? 1 : entry->second + 1;
    // The last argument is true only for a new entry.
    game->journal_set_map_ptr_int(&cells_moved, p, n, entry == cells_moved.end());
    return n;
}
