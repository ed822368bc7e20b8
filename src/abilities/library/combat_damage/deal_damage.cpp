/*
 * The shared body of the deal-damage abilities. Reset evaluates and journals the amount and
 * forgets old targets. Resolve gathers each qualifying piece, hands them to one pooled
 * damage-assignment effect, and empties the list again.
 */
#include "abilities/library/combat_damage/deal_damage.h"

#include "abilities/catalogue/ability_damage_source_flags.h"
#include "abilities/framework/ability.h"
#include "calculations/calculation.h"
#include "effects/effect_assign_damage_to_targets.h"
#include "game/game_state.h"
#include "journal/hooks/permission_hook_runners.h"

deal_damage::deal_damage(calculation* amount_calculation_, int ability_category_type_,
                         const condition_list& piece_conditions_, int num_targets_)
    : piece_conditions(piece_conditions_),
      amount_calculation(amount_calculation_),
      num_targets(num_targets_),
      ability_category_type(ability_category_type_),
      amount_value(0) {}

void deal_damage::reset(game_state* game, ability* self) {
    // With no calculation the amount is 0.
    const int amount = amount_calculation != nullptr ? amount_calculation->evaluate(game, self, calculation_extra())
                                                     : 0;
    game->journal_set_int(&amount_value, amount);
    // An empty list is emptied all the same only when it holds something.
    if (!targets.empty()) game->journal_piece_list(3, &targets, nullptr);
}

bool deal_damage::resolve(game_state* game, ability* self) {
    const int flags = ability_damage_source_flags(self);
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        // A piece must pass both the ability's own conditions and the game's damage permission
        // checks for this ability's source flags.
        if (!run_can_assign_damage_checks(game->can_assign_damage_checks, game, candidate, flags)) continue;
        game->journal_piece_list(1, &targets, candidate);
    }
    // When nothing qualifies, no effect is made, but the resolution is still reported with the
    // empty list.
    if (targets.empty()) {
        self->raise_resolved(game, targets, self->type_id);
        return false;
    }
    effect_assign_damage_to_targets* damage = game->take_pooled<effect_assign_damage_to_targets>();
    damage->init(self->player, self, targets, amount_value, piece_conditions);
    self->pending_actions.push_back(damage);
    // The list is journaled back to empty once the effect has been set up, which keeps targets
    // empty between resolutions.
    game->journal_piece_list(3, &targets, nullptr);
    self->raise_resolved(game, targets, self->type_id);
    return false;
}
