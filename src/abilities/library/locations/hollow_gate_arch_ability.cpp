/*
 * Multiplies combat blade damage through two callables that bind fills with lambdas capturing
 * this, and that apply and unapply add to or take from the modify layers of the game's
 * assigned-damage and combat-bonus lists by the members' addresses. Both answers run the same
 * gates in a cheap-first order: the ability is active and usable, the damage carries the blade
 * flag, a battle is running and a source was given. They then find the source piece, put it
 * through the shared ally test and scale the amount in place, answering true only when they
 * changed it.
 */
#include "abilities/library/locations/hollow_gate_arch_ability.h"

#include <algorithm>
#include <climits>
#include <string>

#include "abilities/catalogue/ability_types.h"
#include "actions/action_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

// The multiplier is the first integer of the piece file's record; it is also written into the long
// description, so 3 reads "deals 3 times that damage".
hollow_gate_arch_ability::hollow_gate_arch_ability(piece* owner_, int multiplier_)
    : static_ability(ABILITY_TYPE_HOLLOW_GATE_ARCH_ABILITY, owner_), multiplier(multiplier_) {
    desc = "";
    desc_long = "If a local or adjacent ally would deal damage with a blade ability during combat, it deals " +
                std::to_string(multiplier) + " times that damage instead.";
    // A second Arch multiplies again.
    stackable = true;
}

hollow_gate_arch_ability::~hollow_gate_arch_ability() {
    assigned_damage_hook = nullptr;
    combat_bonus_hook = nullptr;
}

// Builds the answers only. The lists keep the members' addresses, so bind must run before apply,
// and the object must stay alive until unapply has taken them out.
void hollow_gate_arch_ability::bind(game_state*, const std::vector<piece*>&) {
    combat_bonus_hook = [this](int* amount, game_state* game, int base_amount, int flags, ability* source) {
        return multiply_combat_bonus(amount, game, base_amount, flags, source);
    };
    assigned_damage_hook = [this](int* amount, game_state* game, piece* target, int base_amount, int flags,
                                  void* source) {
        return multiply_assigned_damage(amount, game, target, base_amount, flags, source);
    };
}

void hollow_gate_arch_ability::apply(game_state* game) {
    add_hook(game, game->assigned_damage_modifiers, HOOK_LAYER_MODIFY, &assigned_damage_hook);
    add_hook(game, game->combat_damage_bonus_modifiers, HOOK_LAYER_MODIFY, &combat_bonus_hook);
}

void hollow_gate_arch_ability::unapply(game_state* game) {
    remove_hook(game, game->assigned_damage_modifiers, HOOK_LAYER_MODIFY, &assigned_damage_hook);
    remove_hook(game, game->combat_damage_bonus_modifiers, HOOK_LAYER_MODIFY, &combat_bonus_hook);
}

// A piece off the board, on either side, is never an ally. Nearness means the same cell or a cell
// in the owner's adjacent list, and only a near piece is put to the friendly test.
bool hollow_gate_arch_ability::is_local_or_adjacent_ally(game_state* game, piece* source) const {
    if (source == nullptr || owner->zone == nullptr || source->zone == nullptr) return false;
    const std::vector<zone*>& beside = owner->zone->adjacent;
    const bool near = source->zone == owner->zone ||
                      std::find(beside.begin(), beside.end(), source->zone) != beside.end();
    return near && game->is_other_friendly_creature(owner->controller, owner, source);
}

// Widens to 64 bits before multiplying so the product cannot overflow, then clamps: 1,500,000,000
// times 2 is 3,000,000,000, held at INT_MAX (2,147,483,647); -1,500,000,000 times 2 is held at
// INT_MIN.
void hollow_gate_arch_ability::multiply(int* amount) const {
    const long long product = static_cast<long long>(*amount) * multiplier;
    *amount = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, product)));
}

bool hollow_gate_arch_ability::multiply_assigned_damage(int* amount, game_state* game, piece*, int, int flags,
                                                        void* source) {
    // Regular and deathblow attacks are turned away first, even when the blade flag is also set,
    // before any ability state is asked.
    if ((flags & (DAMAGE_TYPE_REGULAR_ATTACK | DAMAGE_TYPE_DEATHBLOW_ATTACK)) != 0) return false;
    if (!is_active(game) || !can_use(game)) return false;
    if ((flags & DAMAGE_TYPE_BLADE) == 0) return false;
    // With no current battle, the damage is not dealt during combat.
    if (game->current_battle == nullptr || source == nullptr) return false;
    // Every damage source is an action, handed over as the attack or as the
    // dealing ability (both have the action as their first base, so the
    // address is the action's): an attack gives the damage of its
    // attackers, any other source is the dealing ability. The flags alone
    // cannot tell them apart, so the source itself is asked.
    action* dealer = static_cast<action*>(source);
    piece* source_piece = nullptr;
    if (action_attack* attack = dynamic_cast<action_attack*>(dealer)) {
        if (attack->attackers.empty()) return false;
        source_piece = attack->attackers.front();
    } else if (ability* dealing = dynamic_cast<ability*>(dealer)) {
        source_piece = dealing->owner;
    }
    if (!is_local_or_adjacent_ally(game, source_piece)) return false;
    multiply(amount);
    return true;
}

// Here the source is always an ability, so no attack flags are checked and its owner is the piece
// tested.
bool hollow_gate_arch_ability::multiply_combat_bonus(int* amount, game_state* game, int, int flags,
                                                     ability* source) {
    if (!is_active(game) || !can_use(game)) return false;
    if ((flags & DAMAGE_TYPE_BLADE) == 0) return false;
    if (game->current_battle == nullptr || source == nullptr) return false;
    if (!is_local_or_adjacent_ally(game, source->owner)) return false;
    multiply(amount);
    return true;
}
