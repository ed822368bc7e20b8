/*
 * Builds one choice of free spawns. resolve walks every piece of the game and keeps those that
 * meet the piece conditions and pass the can-spawn checks. For each, it has collect_cells fill the
 * shared candidate_cells scratch, then offers one pooled spawn effect per piece and cell that
 * still passes the can-enter checks. When nothing was offered it reports the resolution at once;
 * otherwise it adds a pass beside the spawns.
 */
#include "abilities/library/spawning/spawn_no_cost.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "abilities/framework/one_step_choice.h"
#include "effects/effect_spawn_piece_no_cost.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"

spawn_no_cost::spawn_no_cost(const condition_list& piece_conditions_, const condition_list& cell_conditions_,
                             bool is_may_ability_)
    : piece_conditions(piece_conditions_), cell_conditions(cell_conditions_), is_may_ability(is_may_ability_) {}

// Only appends to candidate_cells. With cell conditions, every game cell that passes them is taken
// as it is, and the spawn-rules path below is skipped entirely.
void spawn_no_cost::collect_cells(game_state* game, ability* self, piece* candidate) {
    if (!cell_conditions.empty()) {
        for (zone* cell : game->cells) {
            if (zone_conditions_met(cell_conditions, game, self, self->owner, candidate, self->owner->controller,
                                    cell))
                candidate_cells.push_back(cell);
        }
        return;
    }
    // The modifier runners fill the game's shared spawnable_zones list, so it is cleared first.
    // The creature and location flags are handled one after the other, so a piece with both gets
    // cells from both runners. The duplicate check keeps each cell once: zones {A,B} plus location
    // cells {B,C} give A, B, C in that order when all of them may be entered.
    std::vector<zone*>& listed = game->spawnable_zones;
    listed.clear();
    if (candidate->is_creature)
        run_spawn_zones_modifiers(game->spawn_zones_modifiers, game, candidate->controller, candidate, listed);
    if (candidate->is_location) {
        run_spawn_cells_modifiers(game->spawn_cells_modifiers, game, candidate->controller, candidate,
                                  location_cells);
        listed.insert(listed.end(), location_cells.begin(), location_cells.end());
    }
    for (zone* z : listed) {
        if (std::find(candidate_cells.begin(), candidate_cells.end(), z) != candidate_cells.end()) continue;
        if (run_can_enter_zone_checks(game->can_enter_zone_checks, game, z, candidate, candidate->controller, false,
                                      true))
            candidate_cells.push_back(z);
    }
}

bool spawn_no_cost::resolve(game_state* game, ability* self) {
    player* chooser = self->player;
    player* passing = self->owner->controller;
    const bool triggered = self->style == ABILITY_STYLE_TRIGGERED;
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        // Cleared for each matching piece, because collect_cells only appends.
        candidate_cells.clear();
        if (!run_can_spawn_checks(game->can_spawn_checks, game, candidate)) continue;
        collect_cells(game, self, candidate);
        // Every cell is checked again here, so cells picked by the cell conditions must also pass
        // the can-enter checks.
        for (zone* cell : candidate_cells) {
            if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, cell, candidate, candidate->controller,
                                           false, true))
                continue;
            // A triggered spawn is the spawned piece's controller's to make
            // or to decline.
            if (triggered) chooser = passing = candidate->controller;
            effect_spawn_piece_no_cost* spawn = game->take_pooled<effect_spawn_piece_no_cost>();
            spawn->init(chooser, self, candidate, cell);
            self->offer_alternative(game, spawn);
        }
    }
    // Both branches return false. With no spawn offered there is no pass either, only the
    // resolution report.
    if (self->pending_actions.empty()) {
        self->raise_resolved(game, self->resolved_targets, self->type_id);
        return false;
    }
    // In the triggered form, chooser and passing still hold the controller of the last spawn
    // offered, so the pass goes to that player. Otherwise the ability's player chooses and the
    // owner's controller gets the pass.
    offer_pass_beside_alternatives(game, self, is_may_ability, chooser, passing);
    return false;
}
