#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/spawn_points/encumbered_spawn_point_gain.h"

// Triggered: when its event comes and the trigger conditions hold, its
// player gains encumbered spawn points that pay only for matching pieces
// (see encumbered_spawn_point_gain).
class conditional_spawn_points_match_piece : public triggered_ability, public encumbered_spawn_point_gain {
public:
    static const int class_type_id = 10229;

    conditional_spawn_points_match_piece(piece* owner, ::calculation* spawn_point_calculation,
                                         const condition_list& piece_conditions, bool one_shot, bool spawning_only,
                                         int trigger_event, const condition_list& trigger_conditions,
                                         const std::string& desc, const std::string& desc_long);
    ~conditional_spawn_points_match_piece() override;

    bool resolve(game_state* game) override;
};
