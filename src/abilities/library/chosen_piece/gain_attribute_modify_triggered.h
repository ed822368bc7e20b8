#pragma once

#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "abilities/library/chosen_piece/gain_attribute_modify.h"

// Triggered: when its event comes and the trigger conditions hold, the
// owner's controller chooses one matching piece of the game, which gains
// the amount on the listed attributes until the expiry event, as the
// activated form does. It reports a resolution only when no piece matched.
class gain_attribute_modify_triggered : public triggered_ability, public gain_attribute_modify {
public:
    gain_attribute_modify_triggered(piece* owner, const condition_list& piece_conditions, int trigger_event,
                                    const condition_list& trigger_conditions,
                                    const std::vector<int>& attribute_types, ::calculation* calculation,
                                    int expire_id, const std::string& desc, const std::string& desc_long);

    bool resolve(game_state* game) override;
    // Files the chosen change; no report.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
};
