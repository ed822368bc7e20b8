/*
 * Lets an attack's damage spill into a second cell while the effect is in force. The constructor
 * binds two hooks. execute registers the damage permission in the replace layer and the candidate
 * list in the modify layer, and expire removes both. candidates_hook adds the damaged side's
 * creatures in the target cell, and assign_hook allows damage there only when no enemy creature in
 * the attacker's current cell still stands in the way.
 */
#include "effects/effect_trample.h"

#include <algorithm>
#include <cassert>

#include "abilities/framework/ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/value_hook_runners.h"

effect_trample::effect_trample() : attacker(nullptr), target_cell(nullptr) {
    type_id = class_type_id;
    description = "Trample";
    assign_hook_function = [this](bool* answer, game_state* game, ::piece* subject, int damage_source_flags) {
        return assign_hook(answer, game, subject, damage_source_flags);
    };
    candidates_hook_function = [this](piece_list& candidates, game_state* game, zone* attacked_cell,
                                      ::player* damaged) {
        return candidates_hook(candidates, game, attacked_cell, damaged);
    };
}

void effect_trample::init(::player* controller, ability* source_, ::piece* attacker_, zone* target_cell_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    attacker = attacker_;
    target_cell = target_cell_;
}

bool effect_trample::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_assign_damage_checks, HOOK_LAYER_REPLACE, &assign_hook_function, this);
    register_hook(game, game->damage_targets_modifiers, HOOK_LAYER_MODIFY, &candidates_hook_function, this);
    return false;
}

void effect_trample::expire(game_state* game, int) {
    unregister_hook(game, game->can_assign_damage_checks, HOOK_LAYER_REPLACE, &assign_hook_function, this);
    unregister_hook(game, game->damage_targets_modifiers, HOOK_LAYER_MODIFY, &candidates_hook_function, this);
}

bool effect_trample::candidates_hook(piece_list& candidates, game_state*, zone*, ::player* damaged) {
    bool appended = false;
    // Walks the stored target cell, not the attacked cell it is handed, and keeps only creatures
    // of the damaged player.
    for (::piece* p : target_cell->pieces) {
        if (p->controller != damaged || !p->is_creature) continue;
        // Skipping pieces already listed keeps each candidate once, even when the target cell's
        // creatures are already in the list.
        if (std::find(candidates.begin(), candidates.end(), p) != candidates.end()) continue;
        candidates.push_back(p);
        appended = true;
    }
    return appended;
}

bool effect_trample::assign_hook(bool* answer, game_state* game, ::piece* subject, int damage_source_flags) {
    // Non-attack damage, and pieces outside the target cell, get no answer.
    if ((damage_source_flags & DAMAGE_TYPE_REGULAR_ATTACK) == 0) return false;
    if (subject->zone != target_cell) return false;
    for (::piece* p : attacker->zone->pieces) {
        if (!game->is_enemy_creature(attacker->controller, p)) continue;
        const int damage = game->get_damage(p);
        const int life = run_life_modifiers(game->life_modifiers, game, p);
        const int defense = run_defense_modifiers(game->defense_modifiers, game, p);
        // A creature whose damage is below both its modified life and its modified defense still
        // blocks. Example: with defense 3 and life 5, damage 2 forbids the spill, while damage 3
        // reaches the defense and does not.
        if (damage < life && damage < defense) {
            *answer = false;
            return true;
        }
    }
    *answer = true;
    return true;
}
