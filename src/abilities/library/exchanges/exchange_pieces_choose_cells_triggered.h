#pragma once

#include <string>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/exchanges/cell_exchange_steps.h"

// Triggered: when its event comes and the trigger conditions hold, the
// pieces of two chosen cells swap as in the activated form. No piece file
// makes it; it is built by other rules.
class exchange_pieces_choose_cells_triggered : public triggered_ability {
public:
    bool is_may_ability;
    condition_list piece_one_conditions;
    condition_list piece_two_conditions;
    condition_list zone_one_conditions;
    condition_list zone_two_conditions;
    int ability_category_type;

    exchange_pieces_choose_cells_triggered(piece* owner, const condition_list& piece_one_conditions,
                                           const condition_list& piece_two_conditions,
                                           const condition_list& zone_one_conditions,
                                           const condition_list& zone_two_conditions, int trigger_event,
                                           const condition_list& trigger_conditions, int ability_category_type,
                                           bool is_may_ability, const std::string& desc,
                                           const std::string& desc_long);

    // Swaps the pieces of the chosen cells, or reports the pass.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Offers the cell pairs; one step, always false.
    bool resolve(game_state* game) override;

private:
    cell_exchange_scratch scratch;
};
