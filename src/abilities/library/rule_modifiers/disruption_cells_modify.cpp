/*
 * Edits disruption destinations through one hook in the game's disruption-cells list. bind wraps
 * hook in a lambda stored on the object. apply and unapply add and remove it at the layer that
 * replacement picks, and hook edits the candidate cell list in place.
 */
#include "abilities/library/rule_modifiers/disruption_cells_modify.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/permission_hook_runners.h"

disruption_cells_modify::disruption_cells_modify(piece* owner_, const condition_list& piece_conditions_,
                                                 const condition_list& cell_conditions_, bool replacement_,
                                                 const std::string& desc_, const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_DISRUPTION_CELLS_MODIFY, owner_), replacement(replacement_),
      piece_conditions(piece_conditions_), cell_conditions(cell_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

void disruption_cells_modify::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](zone_list& cells, game_state* game, ::player* chooser, piece* disrupted) {
        return hook(cells, game, chooser, disrupted);
    };
}

// apply and unapply must use the same layer, so both call this.
int disruption_cells_modify::layer() const { return replacement ? HOOK_LAYER_RESTRICT : HOOK_LAYER_MODIFY; }

void disruption_cells_modify::apply(game_state* game) {
    add_hook(game, game->disrupt_cells_modifiers, layer(), &hook_function);
}

void disruption_cells_modify::unapply(game_state* game) {
    remove_hook(game, game->disrupt_cells_modifiers, layer(), &hook_function);
}

bool disruption_cells_modify::hook(zone_list& cells, game_state* game, ::player*, piece* disrupted) {
    if (!is_active(game) || !can_use(game)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, disrupted)) return false;
    // Clearing comes after the piece test, so the list of a non-matching piece stays untouched.
    if (replacement) cells.clear();
    bool added = false;
    for (zone* z : game->cells) {
        if (!zone_conditions_met(cell_conditions, game, this, owner, disrupted, owner->controller, z)) continue;
        // Cells already in the list are skipped, so no cell appears twice.
        if (std::find(cells.begin(), cells.end(), z) != cells.end()) continue;
        // Each new cell must also pass the enter-zone hooks for the disrupted piece and its
        // controller, with the stacking and spawning flags false. Example: the list is {A}, cells
        // A, B and C match, and B fails entry. C is added and true is returned; with replacement
        // the list becomes {A, C}.
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, z, disrupted, disrupted->controller, false,
                                       false))
            continue;
        cells.push_back(z);
        added = true;
    }
    return added;
}
