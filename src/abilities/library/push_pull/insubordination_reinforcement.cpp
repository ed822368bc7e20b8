/*
 * Resolves Insubordination (Reinforcement) as a two-step action kept in state. Step 1 rolls
 * through the shared odd/even test. Odd offers marking for disruption each enemy creature in the
 * owner's cell that this ability may target and that may be disrupted, then waits for the pick.
 * Even marks every other friendly creature there that may be disrupted, directly. Step 2 queues
 * damage handling when no battle is running; it is reached from on_sub_action_done after a mark,
 * or at once after the even branch.
 */
#include "abilities/library/push_pull/insubordination_reinforcement.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/push_pull/insubordination_roll.h"
#include "actions/action_handle_damage_outside_of_combat.h"
#include "actions/action_mark_for_disruption.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"

namespace {

const int reinforcement_step_roll = 1;
const int reinforcement_step_handle = 2;

}  // namespace

insubordination_reinforcement::insubordination_reinforcement(piece* owner_, int trigger_event_,
                                                             const condition_list& trigger_conditions_)
    : triggered_ability(ABILITY_TYPE_INSUBORDINATION_REINFORCEMENT, owner_, trigger_event_, trigger_conditions_) {
    desc = "Insubordination (Reinforcement)";
    desc_long = "Roll a d6: on an odd result disrupt an enemy creature in this creature's cell; on an even result "
                "disrupt every other creature you control in this creature's cell.";
}

void insubordination_reinforcement::reset(game_state* game, void*) {
    // Only the step is reset; there is no per-use list.
    game->journal_set_int(&state, reinforcement_step_roll);
}

void insubordination_reinforcement::on_sub_action_done(game_state* game, action* child, bool) {
    // A finished mark moves to step 2, so the next resolve call handles damage instead of rolling
    // again.
    if (child->type_id == action_mark_for_disruption::class_type_id)
        game->journal_set_int(&state, reinforcement_step_handle);
}

bool insubordination_reinforcement::resolve(game_state* game) {
    ::player* controller = owner->controller;
    if (state == reinforcement_step_roll) {
        zone* cell = owner->zone;
        if (insubordination_roll_is_odd(game, owner)) {
            for (piece* p : cell->pieces) {
                if (!game->is_enemy_creature(controller, p)) continue;
                // This ability is passed as the targeting ability, so target vetoes with ability
                // conditions can refuse it.
                if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
                if (!run_can_be_disrupted_checks(game->can_be_disrupted_checks, game, p)) continue;
                action_mark_for_disruption* mark = game->take_pooled<action_mark_for_disruption>();
                mark->init(player, p, nullptr);
                offer_alternative(game, mark);
            }
            // Odd returns true only when a mark was offered. With no eligible enemy it ends at
            // step 1, and no damage handling is queued.
            return !pending_actions.empty();
        }
        for (piece* p : cell->pieces) {
            if (!game->is_other_friendly_creature(controller, owner, p)) continue;
            if (!run_can_be_disrupted_checks(game->can_be_disrupted_checks, game, p)) continue;
            game->mark_for_disruption(p);
        }
        // The even branch goes straight on to step 2 in this same call.
        game->journal_set_int(&state, reinforcement_step_handle);
    }
    // Inside a battle no handler is queued here; outside one, the handling action is queued for
    // the acting player.
    if (state == reinforcement_step_handle && game->current_battle == nullptr) {
        action_handle_damage_outside_of_combat* handle = game->take_pooled<action_handle_damage_outside_of_combat>();
        handle->init(game->get_acting_player());
        pending_actions.push_back(handle);
    }
    // The queued handler, if any, runs after this returns; the ability itself has no further step.
    return false;
}
