/*
 * Helpers for an ability that resolves by offering ready-made actions. One adds a pass beside
 * those actions when the ability is optional; another reports the outcome after the pick.
 */
#include "abilities/framework/one_step_choice.h"

#include "abilities/framework/ability.h"
#include "actions/action_pass_on_may.h"
#include "game/game_state.h"

void offer_pass_beside_alternatives(game_state* game, ability* self, bool is_may, player* chooser,
                                    player* passing) {
    // The pass is added only beside at least one offered alternative, and never for an ability
    // that is not optional.
    if (!is_may || self->pending_actions.empty()) return;
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(chooser, passing, self->owner, self->desc);
    self->offer_alternative(game, pass);
}

bool is_pass_on_may(const action* chosen) { return chosen->type_id == action_pass_on_may::class_type_id; }

void report_one_step_choice(game_state* game, ability* self, const action* chosen, piece* chosen_piece) {
    // A pass resolves untargeted; any other pick is reported for the piece it acted on.
    if (is_pass_on_may(chosen)) {
        self->raise_resolved_untargeted(game);
    } else {
        self->raise_resolved_for_piece(game, chosen_piece);
    }
}
