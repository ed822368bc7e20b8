/*
 * The activated form of the shared spawn resolution. It passes no cell conditions, so its cells
 * always come from the spawn rules, and it reports the pick once its sub-action finishes.
 */
#include "abilities/library/spawning/spawn_no_cost_activated.h"

#include "abilities/framework/one_step_choice.h"
#include "effects/effect_spawn_piece_no_cost.h"
#include "game/game_state.h"

spawn_no_cost_activated::spawn_no_cost_activated(piece* owner_, int activation_type_, int activation_cost_,
                                                 const condition_list& piece_conditions_, bool is_may_ability_,
                                                 const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      spawn_no_cost(piece_conditions_, condition_list(), is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

spawn_no_cost_activated::~spawn_no_cost_activated() {}

// A spawn child reports the piece it spawned; any other child, such as the pass, reports null.
void spawn_no_cost_activated::on_sub_action_done(game_state* game, action* child, bool) {
    piece* spawned = nullptr;
    if (child->type_id == effect_spawn_piece_no_cost::class_type_id)
        spawned = static_cast<effect_spawn_piece_no_cost*>(child)->piece;
    report_one_step_choice(game, this, child, spawned);
}

// Availability asks only the piece conditions, not whether any cell is open, so the ability can be
// used and then offer no spawn.
bool spawn_no_cost_activated::has_valid_target(game_state* game) {
    return some_piece_meets(piece_conditions, game, this);
}

bool spawn_no_cost_activated::resolve(game_state* game) { return spawn_no_cost::resolve(game, this); }
