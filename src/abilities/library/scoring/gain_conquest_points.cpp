/*
 * Activated ability that gives its owner's controller a one-off addition to bonus conquest,
 * computed from a calculation when the ability resolves. conquest_points_now is the shared helper:
 * it evaluates the calculation for the ability and yields 0 when there is none.
 */
#include "abilities/library/scoring/gain_conquest_points.h"

#include "calculations/calculation.h"
#include "game/game_state.h"
#include "game/piece.h"

int conquest_points_now(game_state* game, ability* source, const calculation* points_calculation) {
    return points_calculation != nullptr ? points_calculation->evaluate(game, source, calculation_extra::none()) : 0;
}

gain_conquest_points::gain_conquest_points(piece* owner_, calculation* points_calculation_,
                                           const std::string& desc_, const std::string& desc_long_,
                                           int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      points_calculation(points_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool gain_conquest_points::resolve(game_state* game) {
    // The points are evaluated at resolution, not at activation, and go to whoever controls the
    // owner at that moment.
    game->add_bonus_conquest(owner->controller, conquest_points_now(game, this, points_calculation));
    raise_resolved(game, resolved_targets, class_type_id);
    return false;
}
