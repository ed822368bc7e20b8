#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"

// A triggered ability that gives its own piece an activated ability until
// an event: each resolution starts a grant of the granted ability to the
// owner, which lasts until expire_id is next raised, also through the
// owner's leaving play and coming back. While granted, the ability is
// offered for activation with its own cost and activation rules. The
// granted ability is a complete ability made for the same piece, whose
// parent ability is this one; it belongs to whoever made it (the piece
// file's loader).
class gain_activated_ability_triggered final : public triggered_ability {
public:
    // The EVENT_ID_* value at which each grant ends.
    int expire_id;
    activated_ability* granted_ability;

    gain_activated_ability_triggered(piece* owner, activated_ability* granted_ability, int expire_id,
                                     int trigger_event, const condition_list& trigger_conditions,
                                     const std::string& desc, const std::string& desc_long);
    ~gain_activated_ability_triggered() override;

    // One step, no choice: a grant of the granted ability to the owner, for
    // this ability's player, starts and is filed until expire_id. Nothing is
    // reported. A grant that could not be filed would never end, so with
    // such an expire_id none starts. Always false.
    bool resolve(game_state* game) override;

protected:
    // Its test changes nothing whatever it answers: a refusal by quiet
    // trigger conditions ends the listener early.
    bool rules_out(game_state* game, void* event_data) override;
};
