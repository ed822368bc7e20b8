#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// While the owner is in play, every matching piece that claims a scoring
// cell at conquest adds the value of the calculation (asked anew at every
// computation, whichever cell is claimed) to its player's conquest.
//
// The calculation and conditions are referred to, not owned.
class additional_conquest_if_claimed : public static_hook_ability<int_zone_piece_hook> {
public:
    static const int class_type_id = 10002;

    calculation* amount_calculation;

    additional_conquest_if_claimed(piece* owner, calculation* amount_calculation,
                                   const condition_list& piece_conditions, const std::string& desc,
                                   const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;

    bool hook(int* value, game_state* game, zone* cell, piece* claimant);
};
