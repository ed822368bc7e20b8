/*
 * Triggered form of choosing one piece to disrupt. On resolution it gives the shared choice
 * builder the stored piece conditions and may flag, and those choices land in the inherited
 * pending list. This class adds no handling of the chosen child.
 */
#include "abilities/library/disruption_choice/disrupt_piece_triggered.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/disruption_choice/disrupt_piece_choices.h"

disrupt_piece_triggered::disrupt_piece_triggered(piece* owner_, const condition_list& piece_conditions_,
                                                 bool is_may_ability_, int trigger_event_,
                                                 const condition_list& trigger_conditions_, const std::string& desc_,
                                                 const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_DISRUPT_PIECE_TRIGGERED, owner_, trigger_event_, trigger_conditions_),
      piece_conditions(piece_conditions_), is_may_ability(is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool disrupt_piece_triggered::resolve(game_state* game) {
    // One call offers everything, so resolution is a single step. With no candidate, not even the
    // pass is offered.
    offer_disrupt_piece_choices(game, this, piece_conditions, is_may_ability, pending_actions);
    return false;
}
