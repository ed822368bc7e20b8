/*
 * Pooled effect that awards victory points through award_victory_points with the game's award
 * modifiers. The default constructor leaves it empty; init, which starts with init_base, sets the
 * receiver, the amount and the description, and must run before execute.
 */
#include "effects/effect_add_victory_points.h"

#include "abilities/framework/ability.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "journal/hooks/victory_point_award.h"
#include "players/player.h"

effect_add_victory_points::effect_add_victory_points() : amount(0), receiving_player(nullptr) {
    type_id = class_type_id;
}

void effect_add_victory_points::init(::player* controller, ability* source_, ::player* receiving_player_,
                                     int amount_) {
    init_base(controller, source_);
    receiving_player = receiving_player_;
    amount = amount_;
    // receiving_player is read here, so init needs a non-null receiver.
    description.assign(receiving_player->name);
    description.append(" gains ");
    append_number(description, nullptr, amount);
    description.append(" victory point(s)");
}

bool effect_add_victory_points::execute(game_state* game, action_group_list&) {
    award_victory_points(game->victory_point_award_modifiers, game, amount, receiving_player,
                         dynamic_cast<ability*>(source));
    return false;
}
