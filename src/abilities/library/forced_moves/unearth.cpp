/*
 * Offers to put creatures from the graveyard of the owner's controller into the owner's zone, and
 * schedules a removal for each one at the end of the turn. At step 1, resolve fixes the target
 * zone, offers one move per creature that may enter it plus a pass, and returns true. A move
 * leaves the step at 1, so the offer repeats after each move. It ends only when on_sub_action_done
 * sees the pass and sets step 2. Each finished move files a removal tied to the turn-end event and
 * reports the moved piece.
 */
#include "abilities/library/forced_moves/unearth.h"

#include "abilities/framework/one_step_choice.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_move_piece.h"
#include "effects/effect_remove_piece_from_game_on_trigger.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

unearth::unearth(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), target_zone(nullptr) {
    desc = "Unearth";
    desc_long = "Put a creature from your graveyard into this cell. Remove that creature from the game at the "
                "end of the turn.";
    state = 1;
}

unearth::~unearth() {}

void unearth::reset(game_state* game) {
    game->journal_set_int(&state, 1);
    game->journal_set_zone(&target_zone, nullptr);
}

bool unearth::resolve(game_state* game) {
    if (state != 1) return false;
    ::player* side = owner->controller;
    // The target zone is taken again from the owner's zone at every offer round, not fixed once
    // per use.
    game->journal_set_zone(&target_zone, owner->zone);
    for (piece* q : side->graveyard->pieces) {
        if (!q->is_creature) continue;
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, target_zone, q, q->controller, false,
                                       false))
            continue;
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(player, this, q, target_zone);
        offer_alternative(game, move);
    }
    // The pass is offered even when no creature qualifies, so an empty graveyard still ends only
    // through the player's pass.
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(player, side, owner, desc);
    offer_alternative(game, pass);
    return true;
}

void unearth::on_sub_action_done(game_state* game, action* child, bool) {
    if (is_pass_on_may(child)) {
        game->journal_set_int(&state, 2);
        raise_resolved_untargeted(game, type_id);
        return;
    }
    // Any other finished child is ignored and leaves the step unchanged.
    if (child->type_id != effect_move_piece::class_type_id) return;
    piece* raised = static_cast<effect_move_piece*>(child)->piece;
    effect_remove_piece_from_game_on_trigger* removal = game->take_pooled<effect_remove_piece_from_game_on_trigger>();
    removal->init(player, this, raised, EVENT_ID_TURN_ENDED);
    // The removal is applied at once and also kept by the game until the turn-ended event, the
    // same event it is set to act on.
    removal->apply(game);
    game->add_effect_until(EVENT_ID_TURN_ENDED, removal);
    raise_resolved_for_piece(game, raised, type_id);
}
