/*
 * Does what the triggered version does, on an activated base. It also keeps its own copies of
 * piece_conditions, one_shot and spawning_only, while the shared gain uses its parameters only
 * inside its constructor.
 */
#include "abilities/library/spawn_points/conditional_spawn_points_match_piece_activated.h"

conditional_spawn_points_match_piece_activated::conditional_spawn_points_match_piece_activated(
    piece* owner_, ::calculation* spawn_point_calculation_, const condition_list& piece_conditions_, bool one_shot_,
    bool spawning_only_, int activation_type_, int activation_cost_, const std::string& desc_,
    const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      encumbered_spawn_point_gain(this, spawn_point_calculation_, piece_conditions_, one_shot_, spawning_only_),
      piece_conditions(piece_conditions_),
      one_shot(one_shot_),
      spawning_only(spawning_only_) {
    desc = desc_;
    desc_long = desc_long_;
}

conditional_spawn_points_match_piece_activated::~conditional_spawn_points_match_piece_activated() {}

bool conditional_spawn_points_match_piece_activated::resolve(game_state* game) {
    // The shared gain sets the amount, player and text, then pushes its single effect.
    return encumbered_spawn_point_gain::resolve(game, this);
}
