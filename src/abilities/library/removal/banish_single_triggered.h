#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/removal/banish_single.h"

// The triggered form of banish_single: started by its trigger event and
// queued for its piece's controller. It reports no resolution, whatever is
// picked.
class banish_single_triggered : public triggered_ability, public banish_single {
public:
    static const int class_type_id = 10120;

    banish_single_triggered(piece* owner, const condition_list& piece_conditions, int trigger_event,
                            const condition_list& trigger_conditions, int ability_category_type,
                            bool is_may_ability, const std::string& desc, const std::string& desc_long);
    ~banish_single_triggered() override;

    bool resolve(game_state* game) override;
};
