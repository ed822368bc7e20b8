/*
 * Holds the single spawn-point effect that an encumbered-gain ability reuses. The constructor
 * builds a match condition from the piece conditions and makes it the effect's only restriction.
 * resolve re-prices and re-targets that same effect, then pushes it onto the ability's pending
 * actions.
 */
#include "abilities/library/spawn_points/encumbered_spawn_point_gain.h"

#include <vector>

#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "conditions/spawn_point_match_piece.h"
#include "effects/effect_add_encumbered_spawn_points.h"
#include "game/piece.h"

encumbered_spawn_point_gain::encumbered_spawn_point_gain(ability* self, ::calculation* spawn_point_calculation_,
                                                 const condition_list& piece_conditions, bool one_shot,
                                                 bool spawning_only)
    : spawn_point_calculation(spawn_point_calculation_),
      match(new spawn_point_match_piece(piece_conditions, spawning_only)) {
    // The restriction list points at the owned match condition. Members are destroyed in reverse
    // order, so the effect goes before the match it refers to.
    std::vector<spawn_point_condition*> restriction(1, match.get());
    spawn_points_effect.reset(new effect_add_encumbered_spawn_points(
        self->owner != nullptr ? self->owner->controller : nullptr, self, restriction, one_shot, 0));
}

encumbered_spawn_point_gain::~encumbered_spawn_point_gain() {}

bool encumbered_spawn_point_gain::resolve(game_state* game, ability* self) {
    // Evaluated at resolution with no extra object; for example, a calculation worth 3 at that
    // moment makes this batch 3.
    spawn_points_effect->amount = calculation_value(spawn_point_calculation, game, self, calculation_extra::none());
    spawn_points_effect->set_player(game, self->player);
    spawn_points_effect->update_description(game);
    // The same effect object is pushed every time, not a fresh one.
    self->pending_actions.push_back(spawn_points_effect.get());
    return false;
}
