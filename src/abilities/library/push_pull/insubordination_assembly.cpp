/*
 * Resolves Insubordination (Assembly) in one step, branching on the shared odd/even d6 test. On
 * even it queues a sacrifice action for each creature the controller has on the board. On odd it
 * queues moving each reserve creature into the graveyard, and offers a decline beside them.
 * Completing the decline makes on_sub_action_done sacrifice the owner, if it still stands on a
 * board cell.
 */
#include "abilities/library/push_pull/insubordination_assembly.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/push_pull/insubordination_roll.h"
#include "actions/action_continue_on.h"
#include "actions/action_sacrifice_piece.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

insubordination_assembly::insubordination_assembly(piece* owner_, int trigger_event_,
                                                   const condition_list& trigger_conditions_)
    : triggered_ability(ABILITY_TYPE_INSUBORDINATION_ASSEMBLY, owner_, trigger_event_, trigger_conditions_) {
    desc = "Insubordination (Assembly)";
    desc_long = "Roll a d6: on an even result sacrifice a creature you control on the board; on an odd result put "
                "a creature from your reserves into your graveyard or sacrifice this creature.";
    decline_text = desc + ": Do not put a creature from reserves into graveyard?";
}

bool insubordination_assembly::resolve(game_state* game) {
    ::player* controller = owner->controller;
    // The roll is made inside insubordination_roll_is_odd; even takes the sacrifice branch.
    if (!insubordination_roll_is_odd(game, owner)) {
        for (piece* p : controller->pieces) {
            if (!is_board_cell(p->zone) || !p->is_creature) continue;
            action_sacrifice_piece* sacrifice = game->take_pooled<action_sacrifice_piece>();
            sacrifice->init(player, p, desc);
            pending_actions.push_back(sacrifice);
        }
        // No further step follows; the queued actions carry the outcome. With no creature on the
        // board, nothing is queued.
        return false;
    }
    for (piece* p : controller->reserves->pieces) {
        if (!p->is_creature) continue;
        effect_move_piece* bury = game->take_pooled<effect_move_piece>();
        bury->init(player, this, p, controller->graveyard);
        pending_actions.push_back(bury);
    }
    // The decline is offered even when the reserves hold no creature.
    action_continue_on* decline = game->take_pooled<action_continue_on>();
    decline->init(player, decline_text);
    offer_alternative(game, decline);
    return false;
}

void insubordination_assembly::on_sub_action_done(game_state* game, action* child, bool) {
    // Any other child, such as a bury or a sacrifice, is ignored, and an owner already off the
    // board is not sacrificed.
    if (child->type_id != action_continue_on::class_type_id || !is_board_cell(owner->zone)) return;
    game->sacrifice_piece(owner, player, desc);
}
