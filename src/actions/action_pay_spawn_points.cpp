/*
 * Pays spawn points on a rule's request: the paying player's pool is reduced by amount in one
 * step.
 */
#include "actions/action_pay_spawn_points.h"

#include "game/game_state.h"
#include "players/player.h"
#include "players/spawn_pool.h"

action_pay_spawn_points::action_pay_spawn_points() : amount(0), paying_player(nullptr) { type_id = class_type_id; }

void action_pay_spawn_points::init(::player* chooser, ::player* paying, int points, const std::string& label) {
    player = chooser;
    parent = nullptr;
    paying_player = paying;
    amount = points;
    text = label;
}

std::string action_pay_spawn_points::to_string() const {
    return text + ": Pay " + std::to_string(amount) + " spawn point(s)?";
}

bool action_pay_spawn_points::execute(game_state* game, action_group_list&) {
    // The colour of the paying player picks the pool, whoever acts.
    game->spawn_pools[paying_player->is_silver ? 0 : 1]->deduct_points(game, amount);
    return false;
}
