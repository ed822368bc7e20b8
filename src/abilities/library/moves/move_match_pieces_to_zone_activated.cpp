/*
 * Adapts the shared move_match_pieces_to_zone rule to an activated ability. It forwards both
 * hooks, passing itself as the ability that offers choices and reports.
 */
#include "abilities/library/moves/move_match_pieces_to_zone_activated.h"

move_match_pieces_to_zone_activated::move_match_pieces_to_zone_activated(
    piece* owner_, int activation_type_, int activation_cost_, const condition_list& piece_conditions_,
    const condition_list& zone_conditions_, int ability_category_type_, bool is_may_ability_,
    const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      move_match_pieces_to_zone(piece_conditions_, zone_conditions_, ability_category_type_, is_may_ability_) {
    desc = desc_;
    desc_long = desc_long_;
}

void move_match_pieces_to_zone_activated::on_sub_action_done(game_state* game, action* child, bool) {
    move_match_pieces_to_zone::on_sub_action_done(this, game, child);
}

bool move_match_pieces_to_zone_activated::resolve(game_state* game) {
    move_match_pieces_to_zone::resolve(this, game);
    // Returning false ends this run. The zone choice comes back later through on_sub_action_done,
    // which does the moving.
    return false;
}
