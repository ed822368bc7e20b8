#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its owner is in play and passes the owner conditions, the matching
// cells are worth amount more (or, for a negative amount, less) conquest,
// for whichever player the value is asked. The value is asked wherever a
// cell's conquest counts: the conquest phase, the computer's evaluation,
// the console's panel and the conquest-value calculations. The runner
// raises a negative total to 0.
//
// The base's piece conditions are the owner conditions: they are tested on
// the owner piece, not on a piece asked about.
class zone_conquest_modify : public static_hook_ability<int_zone_player_hook> {
public:
    int amount;
    // Tested on the cell and the player asked, with the owner as reference
    // and subject piece.
    condition_list zone_conditions;

    zone_conquest_modify(piece* owner, int amount, const condition_list& owning_piece_conditions,
                         const condition_list& zone_conditions, const std::string& desc,
                         const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Adds amount to the value for a cell that passes the zone conditions,
    // while the ability is in force, usable and its owner matches.
    bool hook(int* value, game_state* game, zone* cell, ::player* asked);
};
