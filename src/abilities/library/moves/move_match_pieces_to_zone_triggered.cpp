/*
 * Adapts the shared move_match_pieces_to_zone rule to a triggered ability. It forwards both hooks,
 * passing itself as the ability that offers choices and reports.
 */
#include "abilities/library/moves/move_match_pieces_to_zone_triggered.h"

move_match_pieces_to_zone_triggered::move_match_pieces_to_zone_triggered(
    piece* owner_, const condition_list& piece_conditions_, const condition_list& zone_conditions_,
    int trigger_event_, const condition_list& trigger_conditions_, int ability_category_type_,
    bool is_may_ability_, const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      move_match_pieces_to_zone(piece_conditions_, zone_conditions_, ability_category_type_, is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

void move_match_pieces_to_zone_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    move_match_pieces_to_zone::on_sub_action_done(this, game, child);
}

bool move_match_pieces_to_zone_triggered::resolve(game_state* game) {
    // Returning false ends this run. The zone choice or pass is handled later in
    // on_sub_action_done.
    move_match_pieces_to_zone::resolve(this, game);
    return false;
}
