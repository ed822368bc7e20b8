/*
 * Adapts action_multiple to an activated ability. Each virtual hook forwards to the shared rule
 * and passes this object as the ability, so the step, the context piece and the reports belong to
 * the activated ability.
 */
#include "abilities/framework/action_multiple_activated.h"

action_multiple_activated::action_multiple_activated(piece* owner_, int activation_type_, int activation_cost_,
                                                     int action_type_, const condition_list& action_piece_conditions_,
                                                     calculation* num_to_action_calculation_,
                                                     int ability_category_type_, bool is_may_ability_,
                                                     const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_multiple(action_type_, action_piece_conditions_, num_to_action_calculation_, ability_category_type_,
                      is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
    // Set directly here, because the step lives in the ability base rather than in
    // action_multiple; reset later sets it again through the journal.
    state = 1;
}

action_multiple_activated::~action_multiple_activated() {}

void action_multiple_activated::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // this is both the ability and the action_multiple, so the shared rule reads its own counters
    // and the ability's state.
    action_multiple::on_sub_action_done(game, child, child_more, this);
}

bool action_multiple_activated::resolve(game_state* game) { return action_multiple::resolve(game, this); }

// Also evaluates the number of actions, so this must run before each use.
void action_multiple_activated::reset(game_state* game) { action_multiple::reset(game, this); }
