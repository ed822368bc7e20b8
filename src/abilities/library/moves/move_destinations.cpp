/*
 * Implements the shared movement rule and three ways of offering moves. move_allowed is the full
 * rule; offer_moves_of_piece runs it over every zone and offers through offer_alternative, while
 * the unlinked helpers push straight into pending_actions and check only the can-move and
 * can-enter lists, not destination conditions.
 */
#include "abilities/library/moves/move_destinations.h"

#include "abilities/framework/ability.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"

bool move_allowed(game_state* game, ability* moving_by, piece* p, zone* to,
                  const condition_list& dest_zone_conditions) {
    // Asked with stacking limits kept and as a non-spawning entry, so a spawn-only answer such as
    // the Sanctum's does not apply here.
    if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, p, p->controller, false, false)) {
        return false;
    }
    piece* reference = moving_by->owner;
    // An ability with no owner piece asks the conditions with a null reference and a null player.
    player* owner_side = reference != nullptr ? reference->controller : nullptr;
    if (!zone_conditions_met(dest_zone_conditions, game, moving_by, reference, p, owner_side, to)) return false;
    if (is_board_cell(p->zone) && is_board_cell(to)) {
        return run_can_move_checks(game->can_move_checks, game, p->controller, p);
    }
    return true;
}

bool offer_moves_of_piece(game_state* game, ability* offering, piece* p, const condition_list& dest_zone_conditions,
                          player* chooser) {
    bool offered = false;
    for (zone* to : game->all_zones) {
        if (!move_allowed(game, offering, p, to, dest_zone_conditions)) continue;
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(chooser, offering, p, to);
        offering->offer_alternative(game, move);
        offered = true;
    }
    return offered;
}

bool offer_unlinked_adjacent_steps(game_state* game, ability* offering, piece* p, player* chooser) {
    if (p == nullptr || !is_board_cell(p->zone)) return false;
    // The can-move list is asked once for the piece, not once per cell; if it refuses, no step is
    // offered.
    if (!run_can_move_checks(game->can_move_checks, game, p->controller, p)) return false;
    bool offered = false;
    for (zone* to : p->zone->adjacent) {
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, p, p->controller, false, false)) {
            continue;
        }
        effect_move_piece* step = game->take_pooled<effect_move_piece>();
        step->init(chooser, offering, p, to);
        offering->pending_actions.push_back(step);
        offered = true;
    }
    return offered;
}

void offer_unlinked_pass(game_state* game, ability* offering, player* chooser, player* passing, piece* shown) {
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    // The ability's short description is shown with the pass.
    pass->init(chooser, passing, shown, offering->desc);
    offering->pending_actions.push_back(pass);
}
