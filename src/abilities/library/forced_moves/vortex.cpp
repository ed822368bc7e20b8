/*
 * Moves every movable creature in the ring cells one cell along the ring, clockwise or
 * counter-clockwise, in one pass with no player choice. resolve first scans the named ring cells
 * into two parallel scratch lists: each mover and the cell it was in. It then moves every listed
 * piece, and only after that raises the zone events for each, so listeners run with the whole ring
 * already turned. Finally it reports resolved_targets and returns false.
 */
#include "abilities/library/forced_moves/vortex.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"

namespace {

// The ring's cells in ascending id order.
const char* const vortex_ring_cells[] = {"ZONE_B2", "ZONE_B3", "ZONE_B4", "ZONE_C2",
                                         "ZONE_C4", "ZONE_D2", "ZONE_D3", "ZONE_D4"};

// Room for every piece of two full warbands.
const std::size_t vortex_list_room = 64;

}  // namespace

vortex::vortex(piece* owner_, bool clockwise_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), clockwise(clockwise_) {
    const char* turn = clockwise ? "clockwise" : "counter-clockwise";
    desc = clockwise ? "Vortex" : "Reverse Vortex";
    desc_long = std::string("At the same time, each creature in a noncentral key cell moves one cell ") + turn +
                " around the central key cell.";
    movers_.reserve(vortex_list_room);
    left_cells_.reserve(vortex_list_room);
}

vortex::~vortex() {}

bool vortex::resolve(game_state* game) {
    movers_.clear();
    left_cells_.clear();
    ::player* mover_side = owner->controller;
    for (const char* name : vortex_ring_cells) {
        zone* cell = game->get_zone_by_name(name);
        // A ring cell that the board does not have is skipped instead of stopping the turn.
        if (cell == nullptr) continue;
        for (piece* p : cell->pieces) {
            if (!p->is_creature) continue;
            // The move hooks are asked on behalf of the owner's controller for every creature,
            // whichever side that creature is on.
            if (!run_can_move_checks(game->can_move_checks, game, mover_side, p)) continue;
            movers_.push_back(p);
            left_cells_.push_back(cell);
        }
    }
    // Every mover was fixed before anything moved, so each goes exactly one
    // cell on, wherever the others arrive.
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        zone* from = left_cells_[i];
        // The destination comes only from the left cell's ring link; no entry hook is asked before
        // the piece is added.
        zone* to = clockwise ? from->ring_next : from->ring_prev;
        game->journal_piece_list(STATE_CHANGE_OP_REMOVE, &from->pieces, movers_[i]);
        game->add_piece_to_zone(to, movers_[i]);
    }
    for (std::size_t i = 0; i < movers_.size(); ++i) {
        zone* from = left_cells_[i];
        // The arrival cell is worked out again from the same ring link and direction, so it
        // matches the move made in the loop above.
        game->raise_piece_zone_events(clockwise ? from->ring_next : from->ring_prev, from, movers_[i], false);
    }
    // Both lists are emptied after use as well as at the start, so no piece or zone pointers are
    // left in them between uses.
    movers_.clear();
    left_cells_.clear();
    raise_resolved(game, resolved_targets, type_id);
    return false;
}
