#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/removal/banish_single.h"

// The activated form of banish_single: used and paid for by its player, it
// reports its resolution once the pick is made (the banished piece, or
// untargeted after a pass).
class banish_single_activated : public activated_ability, public banish_single {
public:
    static const int class_type_id = 10119;

    banish_single_activated(piece* owner, int activation_type, int activation_cost,
                            const condition_list& piece_conditions, int ability_category_type, bool is_may_ability,
                            const std::string& desc, const std::string& desc_long);
    ~banish_single_activated() override;

    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    bool resolve(game_state* game) override;
};
