/*
 * Finds a piece's neighbouring zones through per-side link arrays indexed by its controller's side
 * (0 Silver, 1 Gold), and compares zones by orthogonal step distance, with the closer and further
 * tests refusing any off-board zone.
 */
#include "game/board_geometry.h"

#include <cstdlib>

#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

namespace {

// Index of the controller's side in a zone's per-side links.
int side_of(const piece* p) { return p->controller->is_silver ? 0 : 1; }

// A zone counts as off the board when either its row or its column is -1.
bool on_board(const zone* z) { return z->row != -1 && z->column != -1; }

}  // namespace

zone* forward_zone(const piece* p) { return p->zone->forward[side_of(p)]; }

zone* backward_zone(const piece* p) { return p->zone->backward[side_of(p)]; }

zone* right_zone(const piece* p) { return p->zone->right[side_of(p)]; }

zone* left_zone(const piece* p) { return p->zone->left[side_of(p)]; }

int zone_distance(const zone* a, const zone* b) {
    return std::abs(a->row - b->row) + std::abs(a->column - b->column);
}

bool zone_closer_than(const zone* from, const zone* to, const zone* ref) {
    if (!on_board(from) || !on_board(to) || !on_board(ref)) return false;
    // Strict comparison, so equal distances give false. For example, from (2,2) to (2,3) with ref
    // (2,5) gives 2 < 3, which is true.
    return zone_distance(to, ref) < zone_distance(from, ref);
}

bool zone_further_than(const zone* from, const zone* to, const zone* ref) {
    if (!on_board(from) || !on_board(to) || !on_board(ref)) return false;
    return zone_distance(to, ref) > zone_distance(from, ref);
}
