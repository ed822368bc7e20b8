#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Thornwarren's rule: paid with a variable spawn cost X, it lets its
// controller spawn up to X Murrow pieces from their reserves straight into
// the cell where the location stood when the ability was activated, paying
// each piece's spawn cost under the usual spawn, entry and stacking rules.
// A piece file may give it any other activation type; such an activation
// pays no X and allows one spawn.
//
// Each step offers one spawn per eligible piece name, in name order, and a
// pass beside them; the options are rebuilt from the game at every step.
// The resolution ends after X spawns, on a pass, or when nothing can be
// spawned any more (then without a pass).
class thornwarren_ability : public activated_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_THORNWARREN_ABILITY;

    // The step that offers spawns, and the finished one (kept in state).
    static constexpr int offer_step = 1;
    static constexpr int finished_step = 2;

    // Spawns still allowed in this resolution (journaled).
    int remaining;
    // The cell the owner stood in at the activation (journaled).
    ::zone* spawn_cell;
    // "Thornwarren": the ability text of the pass.
    std::string label;

    thornwarren_ability(piece* owner, int activation_type, int activation_cost);

    // A piece of the Murrow lineage waits in the reserves of the owner's
    // controller; only the lineage is asked.
    bool has_valid_target(game_state* game) override;
    // A new resolution: remaining := the X paid (1 for an activation that
    // pays no X), the offering step, and the owner's cell as the spawn cell
    // (journaled). The chosen piece and zone are left alone.
    void reset(game_state* game) override;
    // One step: the spawn options and the pass, answering true; or, with
    // nothing to offer or once finished, false.
    bool resolve(game_state* game) override;
    // A finished spawn uses up one of the spawns (the last one finishes the
    // resolution); a pass finishes it. Other actions change nothing.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

private:
    // Scratch lists of a step, rebuilt each time and never journaled.
    std::vector<piece*> sorted_reserves;
    std::vector<::zone*> candidate_zones;
    std::vector<const std::string*> offered_names;

    void offer_spawns(game_state* game);
    bool may_spawn_here(game_state* game, piece* candidate);
};
