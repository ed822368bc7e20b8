/*
 * Binds the move-then-act rule to a triggered ability. Each hook forwards to
 * move_single_and_action with the ability itself as self, so the step machine lives in this
 * triggered ability's state.
 */
#include "abilities/library/moves/move_single_and_action_triggered.h"

move_single_and_action_triggered::move_single_and_action_triggered(
    piece* owner_, const condition_list& piece_conditions_, const condition_list& dest_zone_conditions_,
    int trigger_event_, const condition_list& trigger_conditions_, int action_type_,
    const condition_list& action_piece_conditions_, int ability_category_type_, bool is_may_ability_,
    bool opponent_controls_, const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      move_single_and_action(piece_conditions_, dest_zone_conditions_, action_type_, action_piece_conditions_,
                             ability_category_type_, is_may_ability_, opponent_controls_) {
    desc = desc_;
    desc_long = desc_long_;
    // Step 1, the move, so the first use starts at the move even before reset has run.
    state = 1;
}

void move_single_and_action_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    move_single_and_action::on_sub_action_done(this, game, child);
}

// The event data is not used: each trigger starts again at the move.
void move_single_and_action_triggered::reset(game_state* game, void*) { move_single_and_action::reset(this, game); }

bool move_single_and_action_triggered::resolve(game_state* game) {
    return move_single_and_action::resolve(this, game);
}
