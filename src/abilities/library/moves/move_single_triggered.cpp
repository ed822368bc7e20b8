/*
 * Implements the triggered single move by delegation. The constructor gives the owner and trigger
 * settings to triggered_ability and gives the selection conditions and control flags to
 * move_single. Each framework call passes this ability as self into move_single's matching method,
 * so move_single holds the rule while this object supplies the state, owner and player.
 */
#include "abilities/library/moves/move_single_triggered.h"

move_single_triggered::move_single_triggered(piece* owner_, const condition_list& piece_conditions_,
                                             const condition_list& dest_zone_conditions_, int trigger_event_,
                                             const condition_list& trigger_conditions_, int ability_category_type_,
                                             bool is_may_ability_, bool opponent_controls_,
                                             bool active_player_controls_, const std::string& desc_,
                                             const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      move_single(piece_conditions_, dest_zone_conditions_, ability_category_type_, is_may_ability_,
                  opponent_controls_, active_player_controls_) {
    // desc and desc_long belong to a base class, so they are assigned in the body; a member
    // initializer list cannot set them.
    desc = desc_;
    desc_long = desc_long_;
}

move_single_triggered::~move_single_triggered() {}

// child_more is dropped because move_single's handler takes no such argument, so every finished
// child is forwarded.
void move_single_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    move_single::on_sub_action_done(this, game, child);
}

bool move_single_triggered::resolve(game_state* game) { return move_single::resolve(this, game); }
