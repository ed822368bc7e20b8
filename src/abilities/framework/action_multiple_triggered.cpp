/*
 * Binds action_multiple's steps to a triggered ability. The constructor builds both bases, and
 * on_sub_action_done, reset and resolve forward to action_multiple, handing this object over as
 * the ability that action_multiple works through.
 */
#include "abilities/framework/action_multiple_triggered.h"

action_multiple_triggered::action_multiple_triggered(piece* owner_, int trigger_event_,
                                                     const condition_list& trigger_conditions_, int action_type_,
                                                     const condition_list& action_piece_conditions_,
                                                     calculation* num_to_action_calculation_,
                                                     int ability_category_type_, bool is_may_ability_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      action_multiple(action_type_, action_piece_conditions_, num_to_action_calculation_, ability_category_type_,
                      is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
    // Starts at step 1, the first step that reset's declaration names, so the ability begins at
    // its start even before any reset.
    state = 1;
}

action_multiple_triggered::~action_multiple_triggered() {}

void action_multiple_triggered::on_sub_action_done(game_state* game, action* child, bool child_more) {
    action_multiple::on_sub_action_done(game, child, child_more, this);
}

// The event data goes unused: action_multiple's reset is given only the game and this ability.
void action_multiple_triggered::reset(game_state* game, void*) { action_multiple::reset(game, this); }

bool action_multiple_triggered::resolve(game_state* game) { return action_multiple::resolve(game, this); }
