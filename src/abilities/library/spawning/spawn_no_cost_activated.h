#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/spawning/spawn_no_cost.h"

// The activated form of spawn_no_cost: used and paid for by its player, who
// picks the free spawn; the resolution is reported once the pick is made
// (the spawned piece, or untargeted after a pass).
class spawn_no_cost_activated : public activated_ability, public spawn_no_cost {
public:
    static const int class_type_id = 11835;

    spawn_no_cost_activated(piece* owner, int activation_type, int activation_cost,
                            const condition_list& piece_conditions, bool is_may_ability, const std::string& desc,
                            const std::string& desc_long);
    ~spawn_no_cost_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Some piece of the game, in any zone, meets the piece conditions.
    bool has_valid_target(game_state* game) override;
    bool resolve(game_state* game) override;
};
