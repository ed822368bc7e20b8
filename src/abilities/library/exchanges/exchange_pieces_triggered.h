#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/exchanges/piece_exchange_choices.h"

// Triggered: when its event comes and the trigger conditions hold, two
// pieces swap their zones as in the activated form.
class exchange_pieces_triggered : public triggered_ability {
public:
    bool is_may_ability;
    condition_list piece_one_conditions;
    condition_list piece_two_conditions;
    int ability_category_type;

    exchange_pieces_triggered(piece* owner, const condition_list& piece_one_conditions,
                              const condition_list& piece_two_conditions, int trigger_event,
                              const condition_list& trigger_conditions, int ability_category_type,
                              bool is_may_ability, const std::string& desc, const std::string& desc_long);

    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Offers the pairs; one step, always false.
    bool resolve(game_state* game) override;

private:
    piece_exchange_scratch scratch;
};
