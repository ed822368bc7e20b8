/*
 * Ties the shared banish_single rule to an activated ability. The constructor gives the activation
 * type and cost to activated_ability, and the conditions and flags to banish_single. resolve runs
 * the one offering step with this ability as self.
 */
#include "abilities/library/removal/banish_single_activated.h"

banish_single_activated::banish_single_activated(piece* owner_, int activation_type_, int activation_cost_,
                                                 const condition_list& piece_conditions_,
                                                 int ability_category_type_, bool is_may_ability_,
                                                 const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      banish_single(piece_conditions_, ability_category_type_, is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

// Empty destructor: the condition list is referred to, not owned, so there is nothing to free.
banish_single_activated::~banish_single_activated() {}

void banish_single_activated::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // Every finished sub-action, whether pass or banishment, goes to report_choice together with
    // its child_more flag.
    report_choice(game, this, child, child_more);
}

bool banish_single_activated::resolve(game_state* game) { return banish_single::resolve(game, this); }
