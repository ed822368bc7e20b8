/*
 * Trigger filter comparing a calculated number with the initiative value of the ability's piece's
 * controller, as run_initiative_value_modifiers works it out from the game's list of modifiers.
 */
#include "conditions/trigger_initiative_value_ability_owning_piece_controller_equals.h"

#include "abilities/framework/ability.h"
#include "calculations/calculation.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/value_hook_runners.h"

trigger_initiative_value_ability_owning_piece_controller_equals::
    trigger_initiative_value_ability_owning_piece_controller_equals(calculation* value_calculation_)
    : condition("initiative value ability piece owner equals"), value_calculation(value_calculation_) {
    type_id = CONDITION_TYPE_TRIGGER_INITIATIVE_VALUE_ABILITY_OWNING_PIECE_CONTROLLER_EQUALS;
}

trigger_initiative_value_ability_owning_piece_controller_equals::
    ~trigger_initiative_value_ability_owning_piece_controller_equals() {}

bool trigger_initiative_value_ability_owning_piece_controller_equals::test_trigger(game_state* game,
                                                                                    ability* source, void*, bool*) {
    // A missing calculation, ability or piece fails before anything is evaluated.
    if (value_calculation == nullptr || source == nullptr || source->owner == nullptr) return false;
    // Evaluated anew on every test, with the ability and no extra, so a value that shifts during
    // the game is read as it stands now.
    const int wanted = value_calculation->evaluate(game, source, calculation_extra::none());
    // Example: a calculation giving 3 passes only while the modified initiative value is exactly
    // 3.
    return wanted == run_initiative_value_modifiers(game->initiative_value_modifiers, game, source->owner->controller);
}
