/*
 * Builds and offers the piece actions that the action-and abilities share. offer_piece_actions
 * filters game->all_pieces through the ability's conditions and the kind's permission check. For
 * each piece that passes, it asks make_piece_action for a pooled, initialised action and hands it
 * to the ability's offer_alternative. offer_pass_on_may adds a pooled decline option beside those
 * offers. calculation_value evaluates an ability's calculation, and a missing one counts as 0.
 */
#include "abilities/framework/action_and.h"

#include "abilities/framework/ability.h"
#include "actions/action_banish_piece.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/action_pass_on_may.h"
#include "actions/action_remove_piece_from_game.h"
#include "actions/action_sacrifice_piece.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "conditions/condition.h"
#include "conditions/piece_in_play.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "journal/hooks/permission_hook_runners.h"

bool is_piece_action_kind(int action_type) {
    // This relies on the five kinds being consecutive values. Any value outside the range fails
    // here, so offer_piece_actions offers nothing for it.
    return action_type >= ACTION_SACRIFICE && action_type <= ACTION_REMOVE_FROM_GAME;
}

bool piece_action_allowed(game_state* game, int action_type, piece* target) {
    switch (action_type) {
    case ACTION_SACRIFICE:
    case ACTION_BANISH:
    case ACTION_REMOVE_FROM_GAME:
        return true;
    case ACTION_DISRUPT:
        // The game's can-be-disrupted checks decide for this piece. A false answer keeps the piece
        // out of the offers.
        return run_can_be_disrupted_checks(game->can_be_disrupted_checks, game, target);
    case ACTION_DESTROY:
        return run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, target);
    default:
        return false;
    }
}

action* make_piece_action(game_state* game, int action_type, ::player* acting, piece* target,
                          const std::string& text, bool report_destination) {
    switch (action_type) {
    case ACTION_SACRIFICE: {
        action_sacrifice_piece* sacrifice = game->take_pooled<action_sacrifice_piece>();
        sacrifice->init(acting, target, text);
        return sacrifice;
    }
    case ACTION_BANISH: {
        action_banish_piece* banish = game->take_pooled<action_banish_piece>();
        banish->init(acting, target, text);
        return banish;
    }
    case ACTION_DISRUPT: {
        action_disrupt* disrupt = game->take_pooled<action_disrupt>();
        // Only the disruption takes report_destination, and it takes no text.
        disrupt->init(acting, target, report_destination);
        return disrupt;
    }
    case ACTION_DESTROY: {
        action_destroy* destroy = game->take_pooled<action_destroy>();
        // The acting player is passed twice: once as the actor and once as the player the
        // destruction is credited to. Like the disruption, it ignores the text.
        destroy->init(acting, target, acting);
        return destroy;
    }
    case ACTION_REMOVE_FROM_GAME: {
        action_remove_piece_from_game* removal = game->take_pooled<action_remove_piece_from_game>();
        removal->init(acting, target, text);
        return removal;
    }
    default:
        return nullptr;
    }
}

bool offer_piece_actions(game_state* game, ability* offering, const condition_list& piece_conditions,
                         int action_type, bool report_destination) {
    if (!is_piece_action_kind(action_type)) return false;
    bool offered = false;
    // This is worked out once, before the loop. When it is set, pieces out of play are skipped by
    // a single in-play test before the full condition list runs.
    const bool board_only = filter_skips_off_board(piece_conditions, game);
    for (piece* candidate : game->all_pieces) {
        if (board_only && !piece_in_play::holds(candidate)) continue;
        if (!piece_conditions_met(piece_conditions, game, offering, candidate)) continue;
        // Permission is asked after the conditions, so the hook checks run only for pieces the
        // ability would accept anyway.
        if (!piece_action_allowed(game, action_type, candidate)) continue;
        action* piece_action =
            make_piece_action(game, action_type, offering->player, candidate, offering->desc, report_destination);
        offering->offer_alternative(game, piece_action);
        // Example: if three pieces pass every filter, three alternatives are offered in all_pieces
        // order and the answer is true. If none pass, nothing is added and offered stays false.
        offered = true;
    }
    return offered;
}

void offer_pass_on_may(game_state* game, ability* offering) {
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    // The ability's player is passed in both player slots, together with the ability's owner piece
    // and its desc.
    pass->init(offering->player, offering->player, offering->owner, offering->desc);
    offering->offer_alternative(game, pass);
}

int calculation_value(const calculation* c, game_state* game, ability* source, const calculation_extra& extra) {
    if (c == nullptr) return 0;
    return c->evaluate(game, source, extra);
}
