/*
 * Adapts the shared move_multiple state machine to an activated ability. It forwards resolve,
 * on_sub_action_done and reset with itself as the ability, so move_multiple reads and journals
 * this object's state field.
 */
#include "abilities/library/moves/move_multiple_activated.h"

move_multiple_activated::move_multiple_activated(piece* owner_, int activation_type_, int activation_cost_,
                                                 calculation* num_to_move_calculation_, int num_spaces_to_move_,
                                                 const condition_list& piece_conditions_,
                                                 const condition_list& dest_zone_conditions_, int post_action_type_,
                                                 const condition_list& post_action_piece_conditions_,
                                                 int ability_category_type_, bool is_may_ability_,
                                                 bool may_at_start_only_, const std::string& desc_,
                                                 const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      move_multiple(desc_, num_to_move_calculation_, num_spaces_to_move_, piece_conditions_, dest_zone_conditions_,
                    post_action_type_, post_action_piece_conditions_, ability_category_type_, is_may_ability_,
                    may_at_start_only_) {
    desc = desc_;
    desc_long = desc_long_;
    // Value 1 is the choice step in move_multiple.cpp. A use still starts through reset, which
    // also evaluates the number to move.
    state = 1;
}

move_multiple_activated::~move_multiple_activated() {}

void move_multiple_activated::on_sub_action_done(game_state* game, action* child, bool child_more) {
    move_multiple::on_sub_action_done(this, game, child, child_more);
}

// The returned value passes through unchanged; true keeps the ability running for another step.
bool move_multiple_activated::resolve(game_state* game) { return move_multiple::resolve(this, game); }

// Clears the chosen pieces, the move counts and the moved list through the journal.
void move_multiple_activated::reset(game_state* game) { move_multiple::reset(this, game); }
