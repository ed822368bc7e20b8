/*
 * Disarm X is a trigger on a strike's cell choice. should_trigger checks the strike's cell and
 * player, and resolve offers the local enemy choices bounded by X. on_sub_action_done then bars
 * the chosen piece from attacking until the combat ends.
 */
#include "abilities/library/combat_riders/disarm.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_riders/combat_rider_choices.h"
#include "actions/action_strike.h"
#include "effects/effect_piece_cant_attack.h"
#include "game/game_state.h"
#include "game/piece.h"

namespace {
// Raised by a strike once its cell is chosen, with the strike as data.
const int disarm_strike_cell_chosen_event = 2012;
}

disarm::disarm(piece* owner_, int spawn_cost_bound_)
    : triggered_ability(ABILITY_TYPE_DISARM, owner_, disarm_strike_cell_chosen_event),
      spawn_cost_bound(spawn_cost_bound_) {
    // The description carries the bound, for example "Disarm 2".
    desc = "Disarm " + std::to_string(spawn_cost_bound);
    desc_long = "When an opponent strikes in this cell, choose a local enemy creature with spawn cost " +
                std::to_string(spawn_cost_bound) + " or less; it cannot attack this combat.";
}

bool disarm::should_trigger(game_state*, void* event_data, bool*) {
    const action_strike* strike = static_cast<const action_strike*>(event_data);
    if (strike == nullptr || owner == nullptr) return false;
    // The strike is the event data itself; a strike by the owner's own controller never triggers.
    return strike->cell == owner->zone && strike->attacking_player != owner->controller;
}

bool disarm::resolve(game_state* game) {
    // The count is ignored: with no eligible creature nothing is offered and no effect follows.
    offer_local_enemy_choices(game, this, spawn_cost_bound);
    return false;
}

void disarm::on_sub_action_done(game_state* game, action* child, bool) {
    piece* target = chosen_local_enemy(child);
    // Finished actions that are not a piece choice are ignored.
    if (target == nullptr) return;
    effect_piece_cant_attack* ban = game->take_pooled<effect_piece_cant_attack>();
    ban->init(player, this, target);
    apply_until_combat_ends(game, ban);
}
