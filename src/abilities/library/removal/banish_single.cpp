/*
 * A one-step choice run on behalf of a borrowed ability, self. It uses that ability's player,
 * description and owner. It offers a banish for each piece in the game that passes the conditions,
 * with a pass beside them. report_choice then reports which piece, if any, was banished.
 */
#include "abilities/library/removal/banish_single.h"

#include "abilities/framework/ability.h"
#include "abilities/framework/one_step_choice.h"
#include "actions/action_banish_piece.h"
#include "game/game_state.h"
#include "game/piece.h"

banish_single::banish_single(const condition_list& piece_conditions_, int ability_category_type_,
                             bool is_may_ability_)
    : piece_conditions(piece_conditions_),
      ability_category_type(ability_category_type_),
      is_may_ability(is_may_ability_) {}

bool banish_single::resolve(game_state* game, ability* self) {
    // Neither the targeting permission nor the zone is asked: the conditions
    // alone decide, so a piece already in its reserves may be offered.
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, self, candidate)) continue;
        action_banish_piece* banish = game->take_pooled<action_banish_piece>();
        banish->init(self->player, candidate, self->desc);
        self->offer_alternative(game, banish);
    }
    // is_may_ability is handed on, so whether a pass joins the banish offers follows the ability's
    // may setting.
    offer_pass_beside_alternatives(game, self, is_may_ability, self->player, self->owner->controller);
    // Always false: the step ends here, and the outcome arrives later through report_choice.
    return false;
}

void banish_single::report_choice(game_state* game, ability* self, action* chosen, bool chosen_more) {
    // While the chosen action still has more to do, nothing is reported yet.
    if (chosen_more) return;
    piece* banished = nullptr;
    // Any other chosen action, such as a pass, is reported with a null piece.
    if (chosen->type_id == action_banish_piece::class_type_id) banished = static_cast<action_banish_piece*>(chosen)->piece;
    report_one_step_choice(game, self, chosen, banished);
}
