/*
 * Holds the shared rule for performing a piece action several times. The activated or triggered
 * ability passes itself in as self. The step lives in self->state, while the count, the target
 * number and the list of actioned pieces live here. All of these are changed through the journal.
 * reset must run before a use, to evaluate the target number and clear the counters. Then resolve
 * and on_sub_action_done alternate, one piece action per round, until the number is reached, no
 * candidate is left, or the player declines.
 */
#include "abilities/framework/action_multiple.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "actions/action_pass_on_may.h"
#include "actions/piece_action_target.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "journal/state_change.h"

namespace {

// Values stored in the ability's state field, not in this object.
const int multiple_step_offer = 1;
const int multiple_step_reached = 2;
const int multiple_step_declined = 3;

// Room for every piece of two full warbands.
const std::size_t actioned_pieces_room = 64;

}  // namespace

action_multiple::action_multiple(int action_type_, const condition_list& action_piece_conditions_,
                                 calculation* num_to_action_calculation_, int ability_category_type_,
                                 bool is_may_ability_)
    : action_type(action_type_),
      num_to_action(0),
      num_actioned(0),
      num_to_action_calculation(num_to_action_calculation_),
      action_piece_conditions(action_piece_conditions_),
      ability_category_type(ability_category_type_),
      is_may_ability(is_may_ability_) {
    // Reserving room keeps journaled additions from reallocating during a use.
    actioned_pieces.reserve(actioned_pieces_room);
}

bool action_multiple::resolve(game_state* game, ability* self) {
    // A decline was already reported in on_sub_action_done, so nothing is reported again.
    if (self->state == multiple_step_declined) return false;
    if (self->state != multiple_step_offer) {
        // Step 2: the number was reached, so report with every piece acted on.
        self->raise_resolved(game, actioned_pieces, ability_category_type);
        return false;
    }
    // Each destination choice of a disruption is the disrupting player's
    // own; the disruption itself reports the action.
    const bool offered = offer_piece_actions(game, self, action_piece_conditions, action_type, false);
    // No candidate is left: the use ends with the pieces acted on so far.
    if (!offered) {
        self->raise_resolved(game, actioned_pieces, ability_category_type);
        return false;
    }
    // num_actioned == 0 limits the decline to before the first action.
    if (num_actioned == 0 && is_may_ability) offer_pass_on_may(game, self);
    // True so resolve runs again for the next piece action.
    return true;
}

void action_multiple::on_sub_action_done(game_state* game, action* child, bool child_more, ability* self) {
    if (child_more) return;
    if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&self->state, multiple_step_declined);
        self->raise_resolved_untargeted(game, ability_category_type);
        return;
    }
    // A piece action counts once it is done, whether or not it took place.
    get_piece_action_target(game, child, self);
    // Counted and listed through the journal, so undo rolls back both together.
    game->journal_set_int(&num_actioned, num_actioned + 1);
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &actioned_pieces, self->context_piece);
    // Only a use asking for more than one action, or for no limit, turns the flag on; it is never
    // turned off here. Example: num_to_action 1 leaves it untouched.
    if ((num_to_action > 1 || num_to_action == -1) && !game->handle_damage_between_steps) {
        game->journal_set_bool(&game->handle_damage_between_steps, true);
    }
    // Example: num_to_action 3 sets step 2 after the third action, and the next resolve reports.
    // With -1 the equality never holds.
    if (num_actioned == num_to_action) game->journal_set_int(&self->state, multiple_step_reached);
}

void action_multiple::reset(game_state* game, ability* self) {
    game->journal_set_int(&self->state, multiple_step_offer);
    game->journal_set_int(&num_actioned, 0);
    // Skipped when already empty, so no needless journal entry is written.
    if (!actioned_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &actioned_pieces, nullptr);
    // Evaluated once per use, here, so the number stays fixed even if the board changes during the
    // use.
    game->journal_set_int(&num_to_action,
                          calculation_value(num_to_action_calculation, game, self, calculation_extra::none()));
}
