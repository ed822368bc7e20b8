/*
 * Fracture X builds its text and a single reusable blades effect at construction. Each resolution
 * during a combat marks the owner for disruption, if allowed, and pushes that same effect onto the
 * pending actions.
 */
#include "abilities/library/combat_outcomes/fracture.h"

#include <string>

#include "effects/effect_add_blades_to_combat.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {

// Above this count the text shows a number instead of repeated symbols: an amount of 3 gives
// "(B)(B)(B)", while 1001 gives "(B) x 1001".
const int most_blades_spelled_out = 1000;

}  // namespace

fracture::fracture(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), amount(amount_) {
    desc = "Fracture " + std::to_string(amount);
    desc_long = "Disrupt this creature and add to this combat ";
    // One "(B)" per blade; a number of blades from a piece file that no
    // text could spell out is written as a count.
    if (amount > most_blades_spelled_out) {
        desc_long += "(B) x " + std::to_string(amount);
    } else {
        // An amount of zero or less adds no symbols, leaving just "... to this combat .".
        for (int i = 0; i < amount; ++i) desc_long += "(B)";
    }
    desc_long += ".";
    // The effect is built with the owner's controller at construction, or with null when there is
    // no owner.
    blades_effect.reset(new effect_add_blades_to_combat(owner != nullptr ? owner->controller : nullptr, this, amount));
}

fracture::~fracture() {}

bool fracture::resolve(game_state* game) {
    // Outside a combat it returns before disrupting, before queuing blades and before raising the
    // resolution.
    if (game->current_battle == nullptr) return false;
    // Blades are still added when the disruption checks refuse.
    if (run_can_be_disrupted_checks(game->can_be_disrupted_checks, game, owner)) game->mark_for_disruption(owner);
    // The single stored effect is re-aimed at the current player and parent on every use before it
    // is pushed.
    blades_effect->set_player(game, player);
    blades_effect->set_parent(game, parent);
    pending_actions.push_back(blades_effect.get());
    raise_resolved(game, scratch_targets, type_id);
    return false;
}
