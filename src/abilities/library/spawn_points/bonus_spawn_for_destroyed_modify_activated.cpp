/*
 * Implements a bonus on one chosen piece's destruction. resolve offers a choice among the matching
 * pieces. When the choice ends, a pooled effect holding the chosen piece and the calculation's
 * current value is applied and filed until the expiry event. The resolution is then raised for
 * that piece.
 */
#include "abilities/library/spawn_points/bonus_spawn_for_destroyed_modify_activated.h"

#include "abilities/framework/action_and.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_spawn_for_destroyed_modify.h"
#include "game/expiry_events.h"
#include "game/game_state.h"

bonus_spawn_for_destroyed_modify_activated::bonus_spawn_for_destroyed_modify_activated(
    piece* owner_, const condition_list& piece_conditions_, ::calculation* calculation_, int expire_id_,
    const std::string& desc_, const std::string& desc_long_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      calculation(calculation_),
      piece_conditions(piece_conditions_),
      expire_id(expire_id_) {
    desc = desc_;
    desc_long = desc_long_;
}

bonus_spawn_for_destroyed_modify_activated::~bonus_spawn_for_destroyed_modify_activated() {}

bool bonus_spawn_for_destroyed_modify_activated::resolve(game_state* game) {
    offer_matching_pieces(this, game, piece_conditions, player, desc);
    return false;
}

void bonus_spawn_for_destroyed_modify_activated::on_sub_action_done(game_state* game, action* child, bool) {
    // The only alternatives are this ability's own piece choices.
    piece* chosen = static_cast<action_choose_piece*>(child)->piece;
    // Fixed now: later changes of the situation do not reach the bonus.
    const int amount = calculation_value(calculation, game, this, calculation_extra::none());
    // An expire_id that is not an expiry event grants no effect, but the resolution is still
    // raised for the chosen piece.
    if (is_expiry_event_id(expire_id)) {
        effect_spawn_for_destroyed_modify* bonus = game->take_pooled<effect_spawn_for_destroyed_modify>();
        // For example, if the calculation gives 2 here, the effect holds 2 for its whole life.
        bonus->init(player, this, chosen, amount);
        bonus->apply(game);
        game->add_effect_until(expire_id, bonus);
    }
    raise_resolved_for_piece(game, chosen);
}
