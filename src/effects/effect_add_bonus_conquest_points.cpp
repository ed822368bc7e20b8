/*
 * Effect that adds a fixed amount to a player's bonus conquest through the game state. The
 * receiving player is read from the source ability once, in the constructor, so a later change of
 * the ability's player does not change who receives the points.
 */
#include "effects/effect_add_bonus_conquest_points.h"

#include "abilities/framework/ability.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"

effect_add_bonus_conquest_points::effect_add_bonus_conquest_points(::player* controller, ability* source_,
                                                                   int amount_)
    : amount(amount_), receiving_player(source_ != nullptr ? source_->player : nullptr) {
    type_id = class_type_id;
    source = source_;
    player = controller;
    description.assign("Gain additional ");
    append_loaded_number(description, amount);
    description.append(" conquest points");
}

bool effect_add_bonus_conquest_points::execute(game_state* game, action_group_list&) {
    if (receiving_player != nullptr) game->add_bonus_conquest(receiving_player, amount);
    return false;
}
