#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

class activated_ability;

// "<desc> % <nested desc>": when an ability of one of the listed types
// resolves with the owner among its targets, the owner's controller resolves
// the nested activated ability as if it had been activated, without paying
// for it. The nested ability's choices are offered as this reaction's, and
// the reaction stays on the stack until the nested ability has no steps
// left. The nested ability is never activated: no cost, no activation
// conditions, no record of its use.
//
// The nested ability belongs to the load store that read it; its parent
// ability is this one, so that its own resolution never provokes this
// reaction.
class reactive_activated_ability final : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REACTIVE_ACTIVATED_ABILITY;

    // The ABILITY_TYPE_* ids whose resolution provokes the reaction.
    std::vector<int> reactive_ids;
    activated_ability* nested;

    reactive_activated_ability(piece* owner, const std::string& desc, const std::vector<int>& reactive_ids,
                               activated_ability* nested);
    ~reactive_activated_ability() override;

    // Binds the nested ability, then the trigger listener.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // The trigger conditions, then the shared reaction test; when it passes,
    // the nested ability is readied for a fresh resolution.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // One step of the nested ability, for this reaction's player and under
    // this reaction's parent; its alternatives become this reaction's.
    // Answers the nested ability's answer.
    bool resolve(game_state* game) override;

protected:
    // With quiet trigger conditions, an occurrence that does not provoke
    // the reaction is refused without a change: the listener ends early.
    bool rules_out(game_state* game, void* event_data) override;
};
