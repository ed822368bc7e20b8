/*
 * Holds the rule body shared by the activated and triggered gain_attribute_modify forms.
 * offer_changes evaluates the amount and offers one pooled attribute change per matching piece as
 * an alternative of the calling ability. file_chosen_change later files whichever action comes
 * back against the same expire_id, so both halves rely only on the fields fixed at construction.
 */
#include "abilities/library/chosen_piece/gain_attribute_modify.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_attribute_modify.h"
#include "game/expiry_events.h"
#include "game/game_state.h"

gain_attribute_modify::gain_attribute_modify(const condition_list& piece_conditions_,
                                             const std::vector<int>& attribute_types_,
                                             ::calculation* calculation_, int expire_id_)
    : piece_conditions(piece_conditions_),
      attribute_types(attribute_types_),
      calculation(calculation_),
      expire_id(expire_id_) {}

bool gain_attribute_modify::offer_changes(game_state* game, ability* self) {
    // Fixed before any candidate is looked at: every alternative carries
    // the same amount, whatever the choice changes afterwards.
    const int amount = calculation_value(calculation, game, self, calculation_extra::none());
    // An id without an expiry list skips the whole loop, so nothing is offered and the check below
    // reports at once.
    if (is_expiry_event_id(expire_id)) {
        for (piece* candidate : game->all_pieces) {
            if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
            effect_attribute_modify* change = game->take_pooled<effect_attribute_modify>();
            change->init(self->player, self, candidate, attribute_types, amount);
            self->offer_alternative(game, change);
        }
    }
    // Empty here means no candidate or an unusable expiry id. With alternatives pending, any
    // report is left to the caller's on_sub_action_done.
    if (self->pending_actions.empty()) self->raise_resolved(game, self->resolved_targets);
    return false;
}

void gain_attribute_modify::file_chosen_change(game_state* game, action* chosen) {
    if (chosen == nullptr || chosen->type_id != effect_attribute_modify::class_type_id) return;
    game->add_effect_until(expire_id, static_cast<effect_attribute_modify*>(chosen));
}
