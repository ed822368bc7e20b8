/*
 * Resolves the triggered form of the conquest-points award. The constructor hands the trigger
 * event and conditions to the triggered-ability base and keeps the calculation pointer. Each
 * resolution then adds the computed points to the bonus conquest of the owner's controller in a
 * single step.
 */
#include "abilities/library/scoring/gain_conquest_points_triggered.h"

#include "abilities/library/scoring/gain_conquest_points.h"
#include "game/game_state.h"
#include "game/piece.h"

gain_conquest_points_triggered::gain_conquest_points_triggered(piece* owner_, calculation* points_calculation_,
                                                               int trigger_event_,
                                                               const condition_list& trigger_conditions_,
                                                               const std::string& desc_,
                                                               const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      points_calculation(points_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool gain_conquest_points_triggered::resolve(game_state* game) {
    // The value comes from conquest_points_now, the same helper the activated form uses, so a
    // missing calculation scores 0 in both.
    game->add_bonus_conquest(owner->controller, conquest_points_now(game, this, points_calculation));
    return false;
}
