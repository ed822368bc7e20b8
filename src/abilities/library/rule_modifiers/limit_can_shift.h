#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While the owner is in play, a matching piece may not shift into a matching
// cell. Only the action phase's shift offers ask this; moves made by
// abilities and effects ignore it.
class limit_can_shift : public static_ability {
public:
    // The hook as registered in the shift-to-cell list; filled by bind.
    bool_zone_piece_hook hook_function;
    // Tested on the piece that would shift.
    condition_list piece_conditions;
    // Tested on the cell it would shift into.
    condition_list zone_conditions;

    limit_can_shift(piece* owner, const condition_list& piece_conditions, const condition_list& zone_conditions,
                    const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Answers "may not shift there" when the ability is in force and usable
    // and every condition holds; otherwise no answer.
    bool hook(bool* allowed, game_state* game, zone* cell, piece* candidate);
};
