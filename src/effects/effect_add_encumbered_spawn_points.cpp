/*
 * Effect that gives a side's spawn pool a batch of encumbered points carrying the effect's
 * conditions and one-shot flag. The side is looked up from the source when execute runs, not when
 * the effect is made, and a silver side maps to pool 0, the other side to pool 1.
 */
#include "effects/effect_add_encumbered_spawn_points.h"

#include "abilities/framework/ability.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "players/player.h"
#include "players/spawn_pool.h"

effect_add_encumbered_spawn_points::effect_add_encumbered_spawn_points(
    ::player* controller, ability* source_, const std::vector<spawn_point_condition*>& spawn_point_conditions_,
    bool one_shot_, int amount_)
    : spawn_point_conditions(spawn_point_conditions_), one_shot(one_shot_), amount(amount_) {
    type_id = class_type_id;
    source = source_;
    player = controller;
    // No game exists here, so the null default takes the append_loaded_number path.
    update_description();
}

void effect_add_encumbered_spawn_points::update_description(game_state* game) {
    description.assign("Gain additional ");
    if (game != nullptr) {
        // With a game the number is written by append_number; without one, append_loaded_number is
        // used, as in the constructor.
        append_number(description, game, amount);
    } else {
        append_loaded_number(description, amount);
    }
    description.append(" encumbered spawn point(s)");
}

bool effect_add_encumbered_spawn_points::execute(game_state* game, action_group_list&) {
    // The side is the one the source acts for at this moment, not the
    // effect's own player.
    const ::player* side = source != nullptr ? source->player : nullptr;
    if (side == nullptr) return false;
    game->spawn_pools[side->is_silver ? 0 : 1]->add_encumbered_points(game, amount, spawn_point_conditions, one_shot,
                                                                      true);
    return false;
}
