/*
 * Stops creatures in one cell from moving when they shift. execute puts the hook into the restrict
 * layer of the can-shift list, and expire removes it from the same list and layer. The list asks
 * hook about each piece, and the piece's cell is looked up at that time.
 */
#include "effects/effect_no_move_when_shifting_in_cell.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_no_move_when_shifting_in_cell::effect_no_move_when_shifting_in_cell() : cell(nullptr) {
    type_id = class_type_id;
    description = "Creatures in this cell cannot move when they shift";
    hook_function = [this](bool* answer, game_state* game, ::player* acting, piece* subject) {
        return hook(answer, game, acting, subject);
    };
}

void effect_no_move_when_shifting_in_cell::init(::player* controller, ability* source_, zone* cell_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    cell = cell_;
}

bool effect_no_move_when_shifting_in_cell::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_shift_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
    return false;
}

void effect_no_move_when_shifting_in_cell::expire(game_state* game, int) {
    unregister_hook(game, game->can_shift_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
}

bool effect_no_move_when_shifting_in_cell::hook(bool* answer, game_state*, ::player*, piece* subject) {
    // Both tests must hold: a non-creature in the cell, or a creature elsewhere, is passed over
    // and leaves the answer untouched.
    if (subject->zone != cell || !subject->is_creature) return false;
    *answer = false;
    return true;
}
