#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// "Spawn a matching piece into this cell at a discount": when it resolves,
// its player may spawn one piece that meets the piece conditions (one offer
// per name, in the game's piece order, a pass beside them when optional)
// into the cell its piece stands in, paying the spawn cost less the
// calculation's discount.
//
// The discount is a spawn-cost modifier registered at bind for the whole
// game. It answers only while a resolution runs (resolving, journaled) and
// only for matching pieces entering the cell the owner stood in when the
// resolution began (spawn_cell, journaled), so the affordability test and
// the chosen spawn's payment both see the discounted cost. The choice's end
// switches it off; a resolution that offers nothing switches it off at once.
//
// The calculation and conditions are referred to, not owned.
class beacon : public activated_ability {
public:
    static const int class_type_id = 10105;

    bool resolving;
    bool is_may_ability;
    ::zone* spawn_cell;
    int_piece_zone_hook hook_callback;
    calculation* discount_calculation;
    condition_list piece_conditions;

    beacon(piece* owner, calculation* discount_calculation, const condition_list& piece_conditions,
           bool is_may_ability, int activation_type, int activation_cost, const std::string& desc,
           const std::string& desc_long);
    ~beacon() override;

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

    bool hook(int* cost, game_state* game, piece* spawned, ::zone* destination);

private:
    // Scratch of one resolution: the zones a candidate may be spawned into,
    // the location cells, and the names already offered.
    std::vector<::zone*> candidate_zones_;
    std::vector<::zone*> location_cells_;
    std::vector<const std::string*> offered_names_;

    void stop_resolving(game_state* game);
};
