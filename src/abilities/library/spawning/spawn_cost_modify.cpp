/*
 * A modify-layer hook on the game's spawn-cost modifiers. bind installs the callback and, for a
 * persistent modifier, applies it at once. Each question re-evaluates the calculation and adds it,
 * or its negation, to the running cost.
 */
#include "abilities/library/spawning/spawn_cost_modify.h"

#include "abilities/library/spawning/spawn_amounts.h"
#include "foundation/saturating.h"

spawn_cost_modify::spawn_cost_modify(piece* owner_, const condition_list& spawning_piece_conditions_,
                                     calculation* spawn_points_calculation_, bool in_play_only, bool negate_cost_,
                                     const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability<int_piece_zone_hook>(class_type_id, owner_, &game_state::spawn_cost_modifiers,
                                               HOOK_LAYER_MODIFY, spawning_piece_conditions_, desc_, desc_long_),
      spawn_points_calculation(spawn_points_calculation_),
      negate_cost(negate_cost_) {
    // in_play_only is stored inverted as persistent, which is the flag bind tests.
    persistent = !in_play_only;
    stackable = true;
}

void spawn_cost_modify::bind(game_state* game, const std::vector<piece*>&) {
    hook_callback = [this](int* cost, game_state* g, piece* spawning, zone* target) {
        return hook(cost, g, spawning, target);
    };
    if (persistent) apply(game);
}

// The target zone is ignored; only the spawning piece is matched.
bool spawn_cost_modify::hook(int* cost, game_state* game, piece* spawning, zone*) {
    if (!answers_for(game, spawning)) return false;
    const int amount = spawn_amount(spawn_points_calculation, game, this);
    *cost = add_clamped(*cost, negate_cost ? negate_clamped(amount) : amount);
    return true;
}
