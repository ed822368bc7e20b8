/*
 * Pairs a triggered ability with grant_cannot_be_disrupted. bind reserves the scratch list and
 * then binds the base trigger, and each resolution grants the protection in one step.
 */
#include "abilities/library/disruption/cant_be_disrupted_triggered.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/disruption/grant_cannot_be_disrupted.h"

cant_be_disrupted_triggered::cant_be_disrupted_triggered(piece* owner_, const condition_list& piece_conditions_,
                                                         int trigger_event_,
                                                         const condition_list& trigger_conditions_, int expire_id_,
                                                         const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_CANT_BE_DISRUPTED_TRIGGERED, owner_, trigger_event_, trigger_conditions_),
      piece_conditions(piece_conditions_),
      expire_id(expire_id_) {
    // The descriptions are set in the body because the base constructor takes neither.
    queue_on_trigger = false;
    desc = desc_;
    desc_long = desc_long_;
}

void cant_be_disrupted_triggered::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // Room for every piece of the game, the most one grant can keep.
    kept_scratch_.reserve(all_pieces.size());
    triggered_ability::bind(game, all_pieces);
}

bool cant_be_disrupted_triggered::resolve(game_state* game) {
    // Uses the protected-piece conditions, not the trigger conditions passed to the base.
    grant_cannot_be_disrupted(game, this, piece_conditions, expire_id, kept_scratch_);
    return false;
}
