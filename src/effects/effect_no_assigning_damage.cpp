/*
 * Keeps damage off pieces that pass the effect's piece and zone conditions. execute puts the bound
 * hook in the restrict layer of the can-assign-damage list, and expire takes it out of that same
 * list and layer. In between, the list asks hook about each piece. init must run first, since hook
 * reads the copied conditions and the source.
 */
#include "effects/effect_no_assigning_damage.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_no_assigning_damage::effect_no_assigning_damage() {
    type_id = class_type_id;
    description = "Damage cannot be assigned this combat";
    // Captures this, so the stored function always calls this object's hook; registration and
    // removal both pass its address.
    hook_function = [this](bool* answer, game_state* game, piece* subject, int damage_source_flags) {
        return hook(answer, game, subject, damage_source_flags);
    };
}

void effect_no_assigning_damage::init(::player* controller, ability* source_, const condition_list& piece_conditions_,
                                      const condition_list& zone_conditions_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    piece_conditions.assign(piece_conditions_.begin(), piece_conditions_.end());
    zone_conditions.assign(zone_conditions_.begin(), zone_conditions_.end());
}

bool effect_no_assigning_damage::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_assign_damage_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
    return false;
}

void effect_no_assigning_damage::expire(game_state* game, int) {
    unregister_hook(game, game->can_assign_damage_checks, HOOK_LAYER_RESTRICT, &hook_function, this);
}

bool effect_no_assigning_damage::hook(bool* answer, game_state* game, piece* subject, int) {
    // init takes the source as an ability, so the stored action is one.
    ability* by = static_cast<ability*>(source);
    if (!piece_conditions_met(piece_conditions, game, by, subject)) return false;
    // Without a source, the reference piece and player are both null when the zone conditions are
    // asked.
    piece* reference = by != nullptr ? by->owner : nullptr;
    ::player* reference_player = reference != nullptr ? reference->controller : nullptr;
    if (!zone_conditions_met(zone_conditions, game, by, reference, subject, reference_player, subject->zone)) {
        return false;
    }
    *answer = false;
    return true;
}
