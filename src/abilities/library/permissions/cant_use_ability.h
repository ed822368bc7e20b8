#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// While its piece is on the board, the selected pieces cannot use their
// activated abilities of the listed activation types: a veto in the
// restrict layer of the can-use-ability list. Static and triggered
// abilities are never refused, nor is this ability itself.
//
// Unlike the other vetoes it does not ask can_use, so its own situation
// conditions do not limit it (asking would also ask the can-use list about
// this very ability).
class cant_use_ability : public static_hook_ability<bool_piece_ability_hook> {
public:
    // ACTIVATED_ABILITY_ACTIVATION_TYPE_* values, in element order.
    std::vector<int> activation_types;

    cant_use_ability(piece* owner, const std::vector<int>& activation_types,
                     const condition_list& piece_conditions, const std::string& desc,
                     const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers false when the asked ability is an activated one of a listed
    // type, this ability is active and the asked piece is selected.
    bool hook(bool* out, game_state* game, piece* subject, ability* asked);
};
