/*
 * Binds the shared multiple-move rule (move_multiple) to a triggered ability. Each overridden hook
 * forwards to the move_multiple method of the same name and passes the ability itself, so the
 * shared code reads and journals this ability's state, player and owner.
 */
#include "abilities/library/moves/move_multiple_triggered.h"

move_multiple_triggered::move_multiple_triggered(piece* owner_, calculation* num_to_move_calculation_,
                                                 int num_spaces_to_move_, const condition_list& piece_conditions_,
                                                 const condition_list& dest_zone_conditions_, int post_action_type_,
                                                 const condition_list& post_action_piece_conditions_,
                                                 int trigger_event_, const condition_list& trigger_conditions_,
                                                 int ability_category_type_, bool is_may_ability_,
                                                 const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      move_multiple(desc_, num_to_move_calculation_, num_spaces_to_move_, piece_conditions_, dest_zone_conditions_,
                    post_action_type_, post_action_piece_conditions_, ability_category_type_, is_may_ability_,
                    false) {
    desc = desc_;
    desc_long = desc_long_;
    // The step starts at 1 before any reset has run.
    state = 1;
}

move_multiple_triggered::~move_multiple_triggered() {}

void move_multiple_triggered::on_sub_action_done(game_state* game, action* child, bool child_more) {
    move_multiple::on_sub_action_done(this, game, child, child_more);
}

// The trigger's event payload plays no part in a new use, so it is dropped here.
void move_multiple_triggered::reset(game_state* game, void*) { move_multiple::reset(this, game); }

bool move_multiple_triggered::resolve(game_state* game) { return move_multiple::resolve(this, game); }
