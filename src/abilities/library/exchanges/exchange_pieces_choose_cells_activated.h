#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/exchanges/cell_exchange_steps.h"

// Activated: the player chooses two non-empty cells (or, with
// is_may_ability, passes), and the matching pieces of each that may go
// move into the other at once. The resolution is reported under
// ability_category_type.
class exchange_pieces_choose_cells_activated : public activated_ability {
public:
    bool is_may_ability;
    condition_list piece_one_conditions;
    condition_list piece_two_conditions;
    condition_list zone_one_conditions;
    condition_list zone_two_conditions;
    int ability_category_type;

    exchange_pieces_choose_cells_activated(piece* owner, int activation_type, int activation_cost,
                                           const condition_list& piece_one_conditions,
                                           const condition_list& piece_two_conditions,
                                           const condition_list& zone_one_conditions,
                                           const condition_list& zone_two_conditions, int ability_category_type,
                                           bool is_may_ability, const std::string& desc,
                                           const std::string& desc_long);

    // Swaps the pieces of the chosen cells, or reports the pass.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Offers the cell pairs; one step, always false.
    bool resolve(game_state* game) override;

private:
    cell_exchange_scratch scratch;
};
