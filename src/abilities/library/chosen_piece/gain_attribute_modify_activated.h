#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/library/chosen_piece/gain_attribute_modify.h"

// Activated: the player chooses one matching piece of the game, which gains
// the amount on the listed attributes (while it stands on the board) until
// the expiry event. One step; the resolution is reported after the choice,
// or at once when no piece matches.
class gain_attribute_modify_activated : public activated_ability, public gain_attribute_modify {
public:
    gain_attribute_modify_activated(piece* owner, int activation_type, int activation_cost,
                                    const condition_list& piece_conditions, const std::vector<int>& attribute_types,
                                    ::calculation* calculation, int expire_id, const std::string& desc,
                                    const std::string& desc_long);

    bool resolve(game_state* game) override;
    // Files the chosen change and reports the resolution.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
