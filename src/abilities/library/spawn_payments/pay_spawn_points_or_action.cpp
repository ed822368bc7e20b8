/*
 * Drives a choice between paying and suffering through the journaled state. Step 1 builds the
 * payment when it is affordable in the payer's own spawn phase, always builds a decline, and then
 * moves to 3. Choosing the decline makes on_sub_action_done move to 2. At step 2, every piece that
 * meets the piece conditions and is allowed the file's action is offered that action. reset
 * returns to 1 for each trigger, and every step does nothing while the owner is off the board
 * cells.
 */
#include "abilities/library/spawn_payments/pay_spawn_points_or_action.h"

#include "abilities/framework/action_and.h"
#include "abilities/library/spawn_payments/own_spawn_phase.h"
#include "actions/action_continue_on.h"
#include "actions/action_pay_spawn_points.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/spawn_pool.h"

pay_spawn_points_or_action::pay_spawn_points_or_action(piece* owner_, int action_type_,
                                                       const condition_list& piece_conditions_,
                                                       calculation* spawn_points_calculation_, int trigger_event_,
                                                       const condition_list& trigger_conditions_,
                                                       const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_),
      piece_conditions(piece_conditions_),
      action_type(action_type_),
      spawn_points_calculation(spawn_points_calculation_) {
    desc = desc_;
    desc_long = desc_long_;
    state = 1;
}

pay_spawn_points_or_action::~pay_spawn_points_or_action() {}

void pay_spawn_points_or_action::reset(game_state* game, void*) { game->journal_set_int(&state, 1); }

void pay_spawn_points_or_action::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == action_continue_on::class_type_id) game->journal_set_int(&state, 2);
}

int pay_spawn_points_or_action::amount_due(game_state* game) {
    // Example: a calculation worth -2 gives 0, so the payment costs nothing and the decline reads
    // "Do not pay 0 spawn point(s)?".
    const int n = calculation_value(spawn_points_calculation, game, this, calculation_extra::none());
    return n < 0 ? 0 : n;
}

bool pay_spawn_points_or_action::resolve(game_state* game) {
    // Once the owner has left the board cells, the ability ends at any step, whether paid or not.
    if (!is_board_cell(owner->zone)) return false;
    if (state == 1) {
        ::player* payer = owner->controller;
        const int n = amount_due(game);
        // Built in place, so the text keeps its storage from use to use.
        label_.assign(owner->display_name);
        label_.append("'s '");
        label_.append(desc);
        label_.append("'");
        // Both checks use the pool as it is now: a pool of 2 with n = 3 gets only the decline.
        if (in_players_own_spawn_phase(game, payer) && spawn_pool_of(game, payer)->points >= n) {
            action_pay_spawn_points* pay = game->take_pooled<action_pay_spawn_points>();
            pay->init(player, payer, n, label_);
            // The payment goes straight into pending_actions, and the decline is then added beside
            // it through offer_alternative.
            pending_actions.push_back(pay);
        }
        action_continue_on* decline = game->take_pooled<action_continue_on>();
        decline_text_.assign(label_);
        decline_text_.append(": Do not pay ");
        decline_text_.append(std::to_string(n));
        decline_text_.append(" spawn point(s)?");
        decline->init(player, decline_text_);
        offer_alternative(game, decline);
        // Step 3 is set whichever options exist. Only a chosen decline moves the state to 2, so a
        // payment leaves the resolution at 3.
        game->journal_set_int(&state, 3);
        return true;
    }
    if (state == 2) {
        // A value outside the piece action kinds stops here and offers nothing.
        if (!is_piece_action_kind(action_type)) return false;
        for (piece* candidate : game->all_pieces) {
            if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
            if (!piece_action_allowed(game, action_type, candidate)) continue;
            // Each matching piece gets its own action for the ability's player, with desc as its
            // text.
            pending_actions.push_back(make_piece_action(game, action_type, player, candidate, desc, false));
        }
    }
    return false;
}
