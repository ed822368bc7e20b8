/*
 * Resolves Insubordination (Entry) in one step. If the owner may move, the shared odd/even d6 test
 * picks the cell to its right (odd) or left (even). When that cell exists and may be entered, one
 * move effect is queued for the owner.
 */
#include "abilities/library/push_pull/insubordination_entry.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/push_pull/insubordination_roll.h"
#include "effects/effect_move_piece.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"

insubordination_entry::insubordination_entry(piece* owner_, int trigger_event_,
                                             const condition_list& trigger_conditions_)
    : triggered_ability(ABILITY_TYPE_INSUBORDINATION_ENTRY, owner_, trigger_event_, trigger_conditions_) {
    desc = "Insubordination (Entry)";
    desc_long = "Roll a d6: on an odd result this creature moves one cell to its right, on an even result one cell "
                "to its left, if it can.";
}

bool insubordination_entry::resolve(game_state* game) {
    ::player* controller = owner->controller;
    // Movement is checked before rolling, so an owner that cannot move makes no roll.
    if (!run_can_move_checks(game->can_move_checks, game, controller, owner)) return false;
    zone* destination = insubordination_roll_is_odd(game, owner) ? right_zone(owner) : left_zone(owner);
    // A null side cell ends the resolution without a move.
    if (destination == nullptr) return false;
    if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, destination, owner, controller, false, false))
        return false;
    effect_move_piece* move = game->take_pooled<effect_move_piece>();
    move->init(player, this, owner, destination);
    pending_actions.push_back(move);
    // No further step follows; the queued move, if any, carries the outcome.
    return false;
}
