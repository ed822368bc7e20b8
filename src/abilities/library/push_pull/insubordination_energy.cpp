/*
 * Resolves Insubordination (Energy X) in one step from the shared odd/even d6 test. Even adds
 * amount points to the controller's spawn pool. Odd offers paying amount points, only during the
 * owner's own spawn phase and only with enough points. A decline is offered beside it, and
 * completing the decline sacrifices the owner.
 */
#include "abilities/library/push_pull/insubordination_energy.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/push_pull/insubordination_roll.h"
#include "actions/action_continue_on.h"
#include "actions/action_pay_spawn_points.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "players/spawn_pool.h"

insubordination_energy::insubordination_energy(piece* owner_, int amount_, int trigger_event_,
                                               const condition_list& trigger_conditions_)
    : triggered_ability(ABILITY_TYPE_INSUBORDINATION_ENERGY, owner_, trigger_event_, trigger_conditions_),
      amount(amount_) {
    const std::string x = std::to_string(amount);
    desc = "Insubordination (Energy " + x + ")";
    desc_long = "Roll a d6: on an even result gain " + x + " spawn point(s); on an odd result, during your spawn " +
                "phase, pay " + x + " spawn point(s) or sacrifice this creature.";
    // The texts are built once here; a later change to amount or to the owner's name does not
    // update them.
    const std::string name = owner_ != nullptr ? owner_->name : std::string();
    pay_text = name + "'s '" + desc + "'";
    // The decline's quote is left open, as the rules text has it.
    decline_text = name + "'s '" + desc + ": Do not pay " + x + " spawn points?";
}

bool insubordination_energy::resolve(game_state* game) {
    ::player* controller = owner->controller;
    if (!insubordination_roll_is_odd(game, owner)) {
        // The gain takes the third argument true; no choice is offered, so the step ends at once.
        controller->spawn_pool->add_points(game, amount, true);
        return false;
    }
    // Example: with amount 2 and only 1 free point, paying is not queued and the decline is the
    // only choice offered.
    if (insubordination_in_own_spawn_phase(game, owner) && controller->spawn_pool->points >= amount) {
        action_pay_spawn_points* pay = game->take_pooled<action_pay_spawn_points>();
        pay->init(player, controller, amount, pay_text);
        pending_actions.push_back(pay);
    }
    action_continue_on* decline = game->take_pooled<action_continue_on>();
    decline->init(player, decline_text);
    offer_alternative(game, decline);
    return false;
}

void insubordination_energy::on_sub_action_done(game_state* game, action* child, bool) {
    // Finishing a payment leaves the owner alone. The sacrifice is made wherever the owner stands,
    // with no board check.
    if (child->type_id != action_continue_on::class_type_id) return;
    game->sacrifice_piece(owner, player, desc);
}
