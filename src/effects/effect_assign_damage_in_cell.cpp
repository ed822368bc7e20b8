/*
 * Pooled effect that, while registered, lets the damaged side's creatures in one more cell be
 * chosen as targets of combat damage. The constructor binds hook_function to hook once; init sets
 * the cell and the description; execute registers the bound function in the damage-targets list
 * and expire removes it, both with this effect as owner.
 */
#include "effects/effect_assign_damage_in_cell.h"

#include <algorithm>
#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"

effect_assign_damage_in_cell::effect_assign_damage_in_cell() : cell(nullptr) {
    type_id = class_type_id;
    // Binding once keeps the same address &hook_function for every execute and expire, so
    // unregister_hook is handed the very entry that register_hook added.
    hook_function = [this](piece_list& candidates, game_state* game, zone* fight_cell, ::player* damaged) {
        return hook(candidates, game, fight_cell, damaged);
    };
}

void effect_assign_damage_in_cell::init(::player* controller, ability* source_, zone* cell_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    cell = cell_;
    description.assign("Assign damage in cell ");
    // cell is read here, so init needs a non-null cell.
    description.append(cell->name);
}

bool effect_assign_damage_in_cell::execute(game_state* game, action_group_list&) {
    register_hook(game, game->damage_targets_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    return false;
}

void effect_assign_damage_in_cell::expire(game_state* game, int) {
    unregister_hook(game, game->damage_targets_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
}

bool effect_assign_damage_in_cell::hook(piece_list& candidates, game_state*, zone*, ::player* damaged) {
    bool appended = false;
    for (piece* p : cell->pieces) {
        if (p->controller != damaged || !p->is_creature) continue;
        // Pieces already among the candidates are skipped, so a second registration of the hook,
        // or another hook that added the same creature, does not list it twice.
        if (std::find(candidates.begin(), candidates.end(), p) != candidates.end()) continue;
        candidates.push_back(p);
        appended = true;
    }
    return appended;
}
