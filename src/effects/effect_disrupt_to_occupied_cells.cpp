/*
 * Widens the cells one player may disrupt one piece into by adding every occupied board cell; with
 * occupied_only, it replaces those cells instead. The layer is derived from occupied_only both
 * when registering and when unregistering. occupied_only must therefore stay the same between
 * execute and expire, so that the hook is removed from the layer it was put in.
 */
#include "effects/effect_disrupt_to_occupied_cells.h"

#include <algorithm>
#include <cstddef>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"

effect_disrupt_to_occupied_cells::effect_disrupt_to_occupied_cells()
    : allow_own_cell(false), occupied_only(false), target(nullptr), attacker(nullptr) {
    type_id = class_type_id;
    hook_function = [this](zone_list& cells, game_state* game, ::player* disrupter, ::piece* disrupted) {
        return hook(cells, game, disrupter, disrupted);
    };
}

void effect_disrupt_to_occupied_cells::init(::player* controller, ability* source_, ::player* attacker_,
                                            ::piece* target_, bool allow_own_cell_, bool occupied_only_) {
    init_base(controller, source_);
    attacker = attacker_;
    target = target_;
    allow_own_cell = allow_own_cell_;
    occupied_only = occupied_only_;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign(target_->display_name);
    description.append(" can be disrupted to occupied cells this combat by ").append(attacker_->name);
}

int effect_disrupt_to_occupied_cells::layer() const {
    // The restrict layer is used when the list is replaced, the modify layer when cells are added
    // to it.
    return occupied_only ? HOOK_LAYER_RESTRICT : HOOK_LAYER_MODIFY;
}

bool effect_disrupt_to_occupied_cells::execute(game_state* game, action_group_list&) {
    register_hook(game, game->disrupt_cells_modifiers, layer(), &hook_function, this);
    return false;
}

void effect_disrupt_to_occupied_cells::expire(game_state* game, int) {
    unregister_hook(game, game->disrupt_cells_modifiers, layer(), &hook_function, this);
}

bool effect_disrupt_to_occupied_cells::hook(zone_list& cells, game_state* game, ::player* disrupter,
                                            ::piece* disrupted) {
    if (disrupted != target || disrupter != attacker) return false;
    // Clearing leaves only occupied cells in the result; the list may end up empty.
    if (occupied_only) cells.clear();
    bool added = false;
    for (std::size_t i = 0; i < game->cells.size(); ++i) {
        ::zone* cell = game->cells[i];
        // Example: the target stands in c3, allow_own_cell is false and pieces stand in b2 and c3.
        // Only b2 is added, because c3 is the target's own cell.
        if (cell == target->zone && !allow_own_cell) continue;
        if (cell->pieces.empty()) continue;
        // Skips cells already listed, so an occupied cell that was already a usual destination is
        // not added twice.
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) continue;
        cells.push_back(cell);
        added = true;
    }
    // False when no cell was appended, even if the list was cleared.
    return added;
}
