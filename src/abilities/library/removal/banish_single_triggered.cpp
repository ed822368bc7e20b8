/*
 * Ties the shared banish_single rule to a triggered ability that its trigger event and conditions
 * start. resolve runs the same one offering step. This class has no on_sub_action_done, so it
 * never calls report_choice and the pick is never reported.
 */
#include "abilities/library/removal/banish_single_triggered.h"

banish_single_triggered::banish_single_triggered(piece* owner_, const condition_list& piece_conditions_,
                                                 int trigger_event_, const condition_list& trigger_conditions_,
                                                 int ability_category_type_, bool is_may_ability_,
                                                 const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      banish_single(piece_conditions_, ability_category_type_, is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

banish_single_triggered::~banish_single_triggered() {}

// Passes this ability as self, so the offered banishments are labelled with its desc.
bool banish_single_triggered::resolve(game_state* game) { return banish_single::resolve(game, this); }
