/*
 * Rides on static_hook_ability, which is given the spawn-phase list, the modify layer, no
 * conditions and the texts. Bind supplies the callable, and hook scans the owner's cell for a
 * creature of the asked player.
 */
#include "abilities/library/locations/spire_of_restless_cinders_ability.h"

#include "abilities/catalogue/ability_types.h"
#include "game/piece.h"
#include "game/zone.h"

spire_of_restless_cinders_ability::spire_of_restless_cinders_ability(piece* owner_)
    : static_hook_ability(ABILITY_TYPE_SPIRE_OF_RESTLESS_CINDERS_ABILITY, owner_, &game_state::gets_spawn_phase_checks,
                          HOOK_LAYER_MODIFY, condition_list(), "",
                          "A player who would skip their spawn phase does not skip it while they control a local "
                          "creature.") {}

void spire_of_restless_cinders_ability::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, ::player* asked) { return hook(out, game, asked); };
}

bool spire_of_restless_cinders_ability::hook(bool* out, game_state* game, ::player* asked) {
    if (!is_active(game) || !can_use(game)) return false;
    // An answer that is already "gets", or an owner with no cell, needs nothing; returning false
    // leaves the answer as it was.
    if (*out || owner->zone == nullptr) return false;
    for (piece* p : owner->zone->pieces) {
        if (p->controller == asked && p->is_creature) {
            *out = true;
            return true;
        }
    }
    return false;
}
