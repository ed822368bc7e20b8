// The use of activated abilities and the payment of their costs, and two
// small journaled bookkeeping steps of the spawn phase and of combat.

#include <algorithm>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_attack.h"
#include "foundation/enumerations.h"
#include "game/ability_use_tally.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/state_change.h"
#include "players/player.h"
#include "players/spawn_pool.h"

namespace {

// Spawn-type abilities are paid from the controller's spawn pool and filed in
// used_spawn_abilities, which the expiry listener empties at turn end. Other kinds are counted in
// blades and filed in used_abilities, which is emptied at combat end.
bool is_spawn_type(const activated_ability* a) {
    return a->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN ||
           a->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE;
}

bool is_blade_type(const activated_ability* a) {
    return a->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT ||
           a->activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT;
}

// A multiblade ability is never used up.
bool is_multiblade(const activated_ability* a) {
    return a->activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE ||
           a->activation_cost == ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE;
}

// Matches by pointer identity, one element at a time through the list.
bool contains(const std::vector<activated_ability*>& list, const activated_ability* a) {
    return std::find(list.begin(), list.end(), a) != list.end();
}

}  // namespace

// Turns a cost code into the blades it takes: single and multiblade cost 1, double and double
// multiblade cost 2, triple costs 3. Any other code costs 0, so a blade check of 0 <= amount
// passes for any amount of zero or more.
int game_state::blades_for_activation_cost(int activation_cost) {
    switch (activation_cost) {
    case ACTIVATED_ABILITY_ACTIVATION_COST_SINGLE_BLADE:
    case ACTIVATED_ABILITY_ACTIVATION_COST_MULTIBLADE:
        return 1;
    case ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_BLADE:
    case ACTIVATED_ABILITY_ACTIVATION_COST_DOUBLE_MULTIBLADE:
        return 2;
    case ACTIVATED_ABILITY_ACTIVATION_COST_TRIPLE_BLADE:
        return 3;
    default:
        return 0;
    }
}

// Tallies the use, then files the ability as used unless it is a multiblade that is not
// spawn-type. The result only says whether the ability can resolve now: the tally and the filing
// stand even when it returns false.
bool game_state::activate_ability(activated_ability* ability, bool record_use) {
    note_ability_use(this, ability->type_id, ability_use_tally::activated);
    if (record_use) {
        // A spawn-type ability is recorded whatever its cost code.
        if (is_spawn_type(ability))
            journal_activated_ability_list(STATE_CHANGE_OP_ADD, &used_spawn_abilities, ability);
        else if (!is_multiblade(ability))
            journal_activated_ability_list(STATE_CHANGE_OP_ADD, &used_abilities, ability);
    }
    return ability->can_resolve(this);
}

bool game_state::was_ability_used(activated_ability* ability) {
    if (is_multiblade(ability)) return false;
    // A spawn-type ability is looked up only in the spawn list, any other only in the combat list.
    return contains(is_spawn_type(ability) ? used_spawn_abilities : used_abilities, ability);
}

bool game_state::can_pay_activation_cost(activated_ability* ability, int amount) {
    if (is_spawn_type(ability))
        return ability->owner->controller->spawn_pool->usable_points(this, ability, amount);
    // For example, a double blade cost with amount 1 gives 2 <= 1, which is false; with amount 2
    // it is true.
    return blades_for_activation_cost(ability->activation_cost) <= amount;
}

void game_state::pay_activation_cost(activated_ability* ability, int amount, const activation_payer& payer) {
    // Each kind of ability pays only from its own kind of payer.
    if (is_spawn_type(ability)) {
        // A payer without a player leaves a spawn cost unpaid, and one without an attack leaves a
        // blade cost unpaid.
        if (payer.player() != nullptr) payer.player()->spawn_pool->pay_cost(this, ability, amount);
    } else if (is_blade_type(ability)) {
        if (payer.attack() != nullptr) payer.attack()->add_blades(this, -blades_for_activation_cost(amount));
    }
}

void game_state::add_spawn_zone(player* pl, zone* z) {
    // Index 0 holds Silver's zones and index 1 Gold's, the same side order that
    // destroyed_this_turn uses.
    journal_zone_list(STATE_CHANGE_OP_ADD, &spawn_zones[pl->is_silver ? 0 : 1], z);
}

void game_state::clear_damage(piece* p) { journal_set_map_ptr_int(&damage, p, 0, false); }
