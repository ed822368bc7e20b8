#pragma once

// The default rules of the move and strike questions, for the runners in
// permission_hook_runners.cpp and for the builders that ask the question for
// many cells or pieces at once: with nothing in a question's hook list, its
// answer is the default rule's, and a builder may ask the rule directly.

#include <cstddef>
#include <vector>

#include "foundation/rules_config.h"
#include "game/piece.h"
#include "game/zone.h"

// Whether the stacking limits let the piece into the board cell z under
// player pl: a creature needs fewer than stacking_limit_creatures creatures
// of pl there, and a location fewer than stacking_limit_locations locations
// of anyone.
inline bool stacking_limits_allow(const zone* z, const piece* p, const player* pl) {
    int creatures = 0;
    int locations = 0;
    const std::vector<piece*>& pieces = z->pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i]->is_creature && pieces[i]->controller == pl) ++creatures;
        if (pieces[i]->is_location) ++locations;
    }
    bool result = true;
    if (p->is_creature) result = creatures < stacking_limit_creatures;
    if (p->is_location) result = result && locations < stacking_limit_locations;
    return result;
}

// The rule of entering a zone when nothing replaces it, for a piece that
// neither ignores stacking nor is being spawned: anything enters a zone that
// is not a board cell, otherwise the stacking limits decide.
inline bool plain_move_may_enter(const zone* z, const piece* p, const player* pl) {
    return !is_board_cell(z) || stacking_limits_allow(z, p, pl);
}

// A creature that shares its zone with no creature of another controller.
inline bool is_unengaged(const piece* p) {
    if (!p->is_creature) return false;
    if (p->zone == nullptr) return true;
    const std::vector<piece*>& others = p->zone->pieces;
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (others[i]->is_creature && others[i]->controller != p->controller) return false;
    }
    return true;
}

// The default rule of striking in a cell: the cell is on the board and some
// creature of the player in it faces, in its own zone, a creature of another
// controller.
inline bool strike_rule_allows(const zone* cell, const player* pl) {
    if (!is_board_cell(cell)) return false;
    const std::vector<piece*>& pieces = cell->pieces;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const piece* own = pieces[i];
        if (own->controller != pl || !own->is_creature) continue;
        const std::vector<piece*>& around = own->zone != nullptr ? own->zone->pieces : pieces;
        for (std::size_t j = 0; j < around.size(); ++j) {
            if (around[j]->is_creature && around[j]->controller != own->controller) return true;
        }
    }
    return false;
}
