/*
 * Represents the choice of re-rolling the initiative die; it only sets its type and description,
 * and executing it changes nothing.
 */
#include "effects/effect_reroll_initiative_die.h"

#include "abilities/framework/ability.h"

effect_reroll_initiative_die::effect_reroll_initiative_die() { type_id = class_type_id; }

void effect_reroll_initiative_die::init(::player* controller, ability* source_) {
    init_base(controller, source_);
    description.assign("Reroll initiative die");
}

bool effect_reroll_initiative_die::execute(game_state*, action_group_list&) { return false; }
