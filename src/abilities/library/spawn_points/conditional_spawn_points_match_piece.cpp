/*
 * Joins the triggered-ability base to the shared encumbered gain: the constructor hands each base
 * its parameters, and resolve defers wholly to the shared gain, with this ability as the context.
 */
#include "abilities/library/spawn_points/conditional_spawn_points_match_piece.h"

conditional_spawn_points_match_piece::conditional_spawn_points_match_piece(
    piece* owner_, ::calculation* spawn_point_calculation_, const condition_list& piece_conditions_, bool one_shot_,
    bool spawning_only_, int trigger_event_, const condition_list& trigger_conditions_, const std::string& desc_,
    const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      encumbered_spawn_point_gain(this, spawn_point_calculation_, piece_conditions_, one_shot_, spawning_only_) {
    desc = desc_;
    desc_long = desc_long_;
}

conditional_spawn_points_match_piece::~conditional_spawn_points_match_piece() {}

bool conditional_spawn_points_match_piece::resolve(game_state* game) {
    return encumbered_spawn_point_gain::resolve(game, this);
}
