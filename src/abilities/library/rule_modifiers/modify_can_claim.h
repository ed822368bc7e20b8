#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While the owner is in play, decides whether matching pieces can claim
// their cell at conquest, in place of the default rule (a creature with no
// enemy creature beside it). Several answers for one piece are and-ed.
class modify_can_claim : public static_ability {
public:
    // The hook as registered in the claim list; filled by bind.
    bool_piece_hook hook_function;
    // Tested on the piece asked about.
    condition_list piece_conditions;
    bool can_claim;

    modify_can_claim(piece* owner, const condition_list& piece_conditions, bool can_claim, const std::string& desc,
                     const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    bool hook(bool* out, game_state* game, piece* candidate);
};
