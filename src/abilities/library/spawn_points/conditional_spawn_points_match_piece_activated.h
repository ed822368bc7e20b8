#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/spawn_points/encumbered_spawn_point_gain.h"

// Activated: its player gains encumbered spawn points that pay only for
// matching pieces (see encumbered_spawn_point_gain). Keeps its parameters, so
// that a copy can be made with the same ones.
class conditional_spawn_points_match_piece_activated : public activated_ability, public encumbered_spawn_point_gain {
public:
    static const int class_type_id = 10228;

    condition_list piece_conditions;
    bool one_shot;
    bool spawning_only;

    conditional_spawn_points_match_piece_activated(piece* owner, ::calculation* spawn_point_calculation,
                                                   const condition_list& piece_conditions, bool one_shot,
                                                   bool spawning_only, int activation_type, int activation_cost,
                                                   const std::string& desc, const std::string& desc_long);
    ~conditional_spawn_points_match_piece_activated() override;

    bool resolve(game_state* game) override;
};
