/*
 * Keeps damage from being assigned to whatever piece stands in one cell. execute adds the hook to
 * the restrict layer of the can-assign-damage list, and expire removes it from the same list and
 * layer, so the two calls must name the same list and layer.
 */
#include "effects/effect_no_assigning_damage_in_cell.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_no_assigning_damage_in_cell::effect_no_assigning_damage_in_cell() : cell(nullptr) {
    type_id = class_type_id;
    description = "Damage cannot be assigned this in this cell";
    hook_function = [this](bool* answer, game_state* game, piece* subject, int damage_source_flags) {
        return hook(answer, game, subject, damage_source_flags);
    };
}

void effect_no_assigning_damage_in_cell::init(::player* controller, ability* source_, zone* cell_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    cell = cell_;
}

bool effect_no_assigning_damage_in_cell::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_assign_damage_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
    return false;
}

void effect_no_assigning_damage_in_cell::expire(game_state* game, int) {
    unregister_hook(game, game->can_assign_damage_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
}

bool effect_no_assigning_damage_in_cell::hook(bool* answer, game_state*, piece* subject, int) {
    // The zone is compared by identity at the moment of asking, so a piece that has left the cell
    // is passed over and the answer is left untouched.
    if (subject->zone != cell) return false;
    *answer = false;
    return true;
}
