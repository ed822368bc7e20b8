/*
 * Adds a calculated bonus to the conquest a matching piece scores when it claims a cell. The
 * constructor attaches the ability to the game's claim-conquest-bonus modifiers at the modify
 * layer. bind installs hook as the callback, and hook adds the calculation's value to the running
 * total for each claimant that answers_for accepts.
 */
#include "abilities/library/conquest/additional_conquest_if_claimed.h"

#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"

additional_conquest_if_claimed::additional_conquest_if_claimed(piece* owner_, calculation* amount_calculation_,
                                                               const condition_list& piece_conditions_,
                                                               const std::string& desc_,
                                                               const std::string& desc_long_)
    : static_hook_ability<int_zone_piece_hook>(class_type_id, owner_, &game_state::claim_conquest_bonus_modifiers,
                                               HOOK_LAYER_MODIFY, piece_conditions_, desc_, desc_long_),
      amount_calculation(amount_calculation_) {}

void additional_conquest_if_claimed::bind(game_state*, const std::vector<piece*>&) {
    // The callback captures this; the game and pieces passed to bind are not used.
    hook_callback = [this](int* value, game_state* game, zone* cell, piece* claimant) {
        return hook(value, game, cell, claimant);
    };
}

bool additional_conquest_if_claimed::hook(int* value, game_state* game, zone*, piece* claimant) {
    // A claimant that is not accepted leaves the value as it is and answers false.
    if (!answers_for(game, claimant)) return false;
    // A missing calculation counts as 0.
    *value = add_clamped(*value, calculation_value(amount_calculation, game, this, calculation_extra::none()));
    return true;
}
