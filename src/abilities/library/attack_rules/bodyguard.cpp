/*
 * Implements the bodyguard veto as a hook in the replace layer of the game state's
 * can-assign-damage checks. For another friendly creature in the owner's zone, it runs the
 * candidate's static-ability modifiers into a scratch list. Unless one of those abilities is named
 * Bodyguard, damage may not be assigned while the owner's damage is below both its life and its
 * defense.
 */
#include "abilities/library/attack_rules/bodyguard.h"

#include "abilities/catalogue/ability_types.h"
#include "game/piece.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

// Bodyguards recognise each other by this desc, so any static ability with exactly this
// description counts as a bodyguard, whatever its class.
const char* const bodyguard_name = "Bodyguard";
const std::size_t bodyguard_scratch_room = 32;

bool carries_bodyguard(const std::vector<static_ability*>& abilities) {
    for (const static_ability* a : abilities)
        if (a != nullptr && a->desc == bodyguard_name) return true;
    return false;
}

}  // namespace

bodyguard::bodyguard(piece* owner_)
    : static_hook_ability(ABILITY_TYPE_BODYGUARD, owner_, &game_state::can_assign_damage_checks,
                          HOOK_LAYER_REPLACE, condition_list(), bodyguard_name,
                          "Damage cannot be assigned to other friendly creatures in this cell without Bodyguard "
                          "until this creature has been assigned enough damage to be disrupted or destroyed."),
      asking_candidate(false) {
    candidate_abilities.reserve(bodyguard_scratch_room);
}

void bodyguard::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, piece* candidate, int flags) {
        return hook(out, game, candidate, flags);
    };
}

bool bodyguard::hook(bool* out, game_state* game, piece* candidate, int) {
    if (!is_active(game) || !can_use(game)) return false;
    if (candidate == nullptr || owner == nullptr || candidate->zone != owner->zone) return false;
    if (!game->is_other_friendly_creature(owner->controller, owner, candidate)) return false;
    bool guarded;
    // A run that starts from inside another run of this hook gets a list of its own, so the outer
    // scratch list is not overwritten while in use.
    if (asking_candidate) {
        std::vector<static_ability*> nested;
        run_static_abilities_modifiers(game->static_abilities_modifiers, game, candidate, nested);
        guarded = carries_bodyguard(nested);
    } else {
        asking_candidate = true;
        run_static_abilities_modifiers(game->static_abilities_modifiers, game, candidate, candidate_abilities);
        asking_candidate = false;
        guarded = carries_bodyguard(candidate_abilities);
        candidate_abilities.clear();
    }
    if (guarded) return false;
    // For example, with life 3 and defense 2, 1 damage means the owner is still shielding, so *out
    // is false; at 2 damage it no longer shields and the answer is true.
    const int damage = game->get_damage(owner);
    const bool shielding = damage < run_life_modifiers(game->life_modifiers, game, owner) &&
                           damage < run_defense_modifiers(game->defense_modifiers, game, owner);
    *out = !shielding;
    return true;
}
