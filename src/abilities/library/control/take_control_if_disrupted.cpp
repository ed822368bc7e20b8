/*
 * Runs the ability in two steps. First, resolve offers the player every piece that matches the
 * conditions. Then, when a choose-piece child finishes, on_sub_action_done files a pooled watch
 * effect on the chosen piece until combat ends and reports that piece. The owner's controller is
 * read at the moment of choice and handed to the watch.
 */
#include "abilities/library/control/take_control_if_disrupted.h"

#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_take_control_if_disrupted.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

take_control_if_disrupted::take_control_if_disrupted(piece* owner_, const condition_list& piece_conditions_,
                                                     bool is_may_ability_, const std::string& desc_,
                                                     const std::string& desc_long_, int activation_type_,
                                                     int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      is_may_ability(is_may_ability_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

take_control_if_disrupted::~take_control_if_disrupted() {}

bool take_control_if_disrupted::resolve(game_state* game) {
    offer_matching_pieces(this, game, piece_conditions, player, desc);
    // Returns false whatever was offered; the rest of the work happens in on_sub_action_done once
    // a piece is chosen.
    return false;
}

void take_control_if_disrupted::on_sub_action_done(game_state* game, action* child, bool) {
    // Children of any other type end here, with nothing filed and nothing reported.
    if (child->type_id != action_choose_piece::class_type_id) return;
    piece* watched = static_cast<action_choose_piece*>(child)->piece;
    // The watch is taken from the game's pool and initialised before it is filed until
    // EVENT_ID_COMBAT_ENDED.
    effect_take_control_if_disrupted* watch = game->take_pooled<effect_take_control_if_disrupted>();
    watch->init(player, this, game, watched, owner->controller, is_may_ability);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, watch);
    raise_resolved_for_piece(game, watched, type_id);
}
