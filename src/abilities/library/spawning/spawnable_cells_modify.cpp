/*
 * Adds cells to, or takes cells out of, both the spawn zone list and the spawn cell list through
 * one hook registered on each. bind binds cells_hook and applies it at once. apply and unapply
 * derive the layer from disallow, so registration and removal use the same layer. enable and
 * disable are empty, so moves of the piece change nothing.
 */
#include "abilities/library/spawning/spawnable_cells_modify.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/piece.h"

spawnable_cells_modify::spawnable_cells_modify(piece* owner_, const condition_list& spawning_piece_conditions_,
                                               const condition_list& cell_conditions_, bool disallow_,
                                               bool always_on, const std::string& desc_,
                                               const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      spawning_piece_conditions(spawning_piece_conditions_),
      cell_conditions(cell_conditions_),
      disallow(disallow_) {
    // always_on is written straight into persistent.
    persistent = always_on;
    desc = desc_;
    desc_long = desc_long_;
}

void spawnable_cells_modify::bind(game_state* game, const std::vector<piece*>&) {
    cells_hook = [this](zone_list& zones, game_state* g, ::player* pl, piece* spawning) {
        return hook(zones, g, pl, spawning);
    };
    apply(game);
}

void spawnable_cells_modify::enable(game_state*, ::zone*, ::zone*, bool) {}

void spawnable_cells_modify::disable(game_state*, ::zone*) {}

void spawnable_cells_modify::apply(game_state* game) {
    const int layer = disallow ? HOOK_LAYER_FINAL : HOOK_LAYER_MODIFY;
    add_hook(game, game->spawn_zones_modifiers, layer, &cells_hook);
    add_hook(game, game->spawn_cells_modifiers, layer, &cells_hook);
}

void spawnable_cells_modify::unapply(game_state* game) {
    // Must derive the same layer as apply, or the removal would not find the registration.
    const int layer = disallow ? HOOK_LAYER_FINAL : HOOK_LAYER_MODIFY;
    remove_hook(game, game->spawn_zones_modifiers, layer, &cells_hook);
    remove_hook(game, game->spawn_cells_modifiers, layer, &cells_hook);
}

bool spawnable_cells_modify::hook(zone_list& zones, game_state* game, ::player* spawning_player, piece* spawning) {
    // matching is member scratch, cleared on each call.
    if (!is_active(game) || !can_use(game)) return false;
    if (!piece_conditions_met(spawning_piece_conditions, game, this, spawning)) return false;
    matching.clear();
    // The allow form searches all game cells; the disallow form searches only the zones already
    // listed, the only ones it can take out.
    const std::vector<zone*>& base = disallow ? zones : game->cells;
    for (zone* z : base) {
        if (zone_conditions_met(cell_conditions, game, this, owner, spawning, spawning_player, z))
            matching.push_back(z);
    }
    // Example with zones {A,B}. Disallow where B passes leaves {A}, and it returns true even when
    // nothing was removed. Allow where B and C pass skips B, already listed, and appends C. Allow
    // returns true only if something new was appended.
    if (disallow) {
        zones.erase(std::remove_if(zones.begin(), zones.end(),
                                   [this](zone* z) {
                                       return std::find(matching.begin(), matching.end(), z) != matching.end();
                                   }),
                    zones.end());
        return true;
    }
    bool added = false;
    for (zone* z : matching) {
        if (std::find(zones.begin(), zones.end(), z) != zones.end()) continue;
        zones.push_back(z);
        added = true;
    }
    return added;
}
