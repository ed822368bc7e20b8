/*
 * Vetoes targeting from the restrict layer of the can-be-targeted list. The hook refuses only when
 * all three hold: a targeting ability is given, this ability answers for the subject, and the
 * targeting ability's piece passes the ability piece conditions, if any are set.
 */
#include "abilities/library/permissions/cant_be_target.h"

#include "abilities/catalogue/ability_types.h"

cant_be_target::cant_be_target(piece* owner_, const condition_list& piece_conditions_,
                               const condition_list& ability_piece_conditions_, const std::string& desc_,
                               const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CANT_BE_TARGET, owner_, &game_state::can_be_targeted_checks,
                          HOOK_LAYER_RESTRICT, piece_conditions_, desc_, desc_long_),
      ability_piece_conditions(ability_piece_conditions_) {}

void cant_be_target::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, piece* subject, ability* targeting) {
        return hook(out, game, subject, targeting);
    };
}

bool cant_be_target::hook(bool* out, game_state* game, piece* subject, ability* targeting) {
    // A null targeting ability means a plain piece test; not answering leaves the question to the
    // other hooks.
    if (targeting == nullptr) return false;
    if (!answers_for(game, subject)) return false;
    if (!ability_piece_conditions.empty()) {
        // An ability without a piece has no piece to pass the conditions.
        if (targeting->owner == nullptr) return false;
        // The conditions are tested with this ability as context and the targeting ability's piece
        // as the piece.
        if (!piece_conditions_met(ability_piece_conditions, game, this, targeting->owner)) return false;
    }
    *out = false;
    return true;
}
