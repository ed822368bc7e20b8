#include "abilities/framework/action_and_activated_ability.h"

#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "game/game_state.h"
#include "game/piece.h"

namespace {

const int step_offer = 1;
const int step_follow_up = 2;
const int step_done = 3;

}  // namespace

action_and_activated_ability::action_and_activated_ability(piece* owner_, const condition_list& piece_conditions_,
                                                           int action_type_, bool is_may_ability_,
                                                           ability* follow_up_ability_, int activation_type_,
                                                           int activation_cost_, const std::string& desc_,
                                                           const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      action_type(action_type_),
      is_may_ability(is_may_ability_),
      piece_conditions(piece_conditions_),
      follow_up_ability(follow_up_ability_) {
    desc = desc_;
    desc_long = desc_long_;
    if (follow_up_ability != nullptr) follow_up_ability->parent_ability = this;
    state = step_offer;
}

// The conditions and the follow-up are not this ability's to destroy.
action_and_activated_ability::~action_and_activated_ability() {}

bool action_and_activated_ability::resolve(game_state* game) {
    if (state == step_offer) {
        const bool offered = offer_piece_actions(game, this, piece_conditions, action_type, true);
        if (offered && is_may_ability) offer_pass_on_may(game, this);
        return offered;
    }
    if (state != step_follow_up) return false;
    if (!can_resolve(game)) return false;

    // The follow-up resolves for the same player as if activated from the
    // owner's cell, without an activation of its own: no cost, no use
    // recorded. It is the next choice, with no parent to report to.
    activated_ability* follow_up = dynamic_cast<activated_ability*>(follow_up_ability);
    if (follow_up != nullptr) {
        follow_up->set_player(game, player);
        follow_up->set_activation_zone(game, owner->zone);
        follow_up->set_activating_action(game, nullptr);
        follow_up->reset(game);
        pending_actions.push_back(follow_up);
    }
    raise_resolved_for_piece(game, context_piece);
    return false;
}

void action_and_activated_ability::reset(game_state* game) {
    game->journal_set_int(&state, step_offer);
    activated_ability::reset(game);
}

void action_and_activated_ability::on_sub_action_done(game_state* game, action* child, bool child_more) {
    // A piece action with steps of its own (a destruction that offers its
    // replacements first) reports again once it has finished.
    if (child_more) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&state, step_done);
        raise_resolved_untargeted(game);
        return;
    }
    if (get_piece_action_target(game, child, this)) {
        game->journal_set_int(&state, step_follow_up);
        return;
    }
    game->journal_set_int(&state, step_done);
    raise_resolved_for_piece(game, context_piece);
}
