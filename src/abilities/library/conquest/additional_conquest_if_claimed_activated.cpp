/*
 * When resolved, gives each piece that meets the conditions its own pooled effect, lasting until
 * the turn ends, that adds conquest for that piece's claims. The loop runs over all pieces of the
 * game and reads the calculation for each match. Each effect is tied to the candidate's controller
 * at resolution, and the resolution is reported afterwards.
 */
#include "abilities/library/conquest/additional_conquest_if_claimed_activated.h"

#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "effects/effect_gain_conquest_if_claimed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

additional_conquest_if_claimed_activated::additional_conquest_if_claimed_activated(
    piece* owner_, calculation* amount_calculation_, const condition_list& piece_conditions_, int activation_type_,
    int activation_cost_, const std::string& desc_, const std::string& desc_long_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      amount_calculation(amount_calculation_),
      piece_conditions(piece_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

additional_conquest_if_claimed_activated::~additional_conquest_if_claimed_activated() {}

bool additional_conquest_if_claimed_activated::resolve(game_state* game) {
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        // Evaluated for each matching piece, so a calculation whose value changes between pieces
        // gives each its own amount; the candidate is not passed to it.
        const int amount = calculation_value(amount_calculation, game, this, calculation_extra::none());
        effect_gain_conquest_if_claimed* bonus = game->take_pooled<effect_gain_conquest_if_claimed>();
        bonus->init(player, this, candidate, candidate->controller, amount);
        bonus->apply(game);
        // Filed under the turn's end, so the bonus lapses with the turn.
        game->add_effect_until(EVENT_ID_TURN_ENDED, bonus);
    }
    raise_resolved(game, resolved_targets);
    return false;
}
