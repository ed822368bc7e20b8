/*
 * Answers the can-claim question for matching pieces while the owner is in force. bind fills the
 * stored lambda, and apply and unapply add and remove its address from the game's claim-check list
 * at the replace layer.
 */
#include "abilities/library/rule_modifiers/modify_can_claim.h"

#include "abilities/catalogue/ability_types.h"
#include "game/game_state.h"
#include "journal/hooks/hook_list.h"

modify_can_claim::modify_can_claim(piece* owner_, const condition_list& piece_conditions_, bool can_claim_,
                                   const std::string& desc_, const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_MODIFY_CAN_CLAIM, owner_), piece_conditions(piece_conditions_),
      can_claim(can_claim_) {
    desc = desc_;
    desc_long = desc_long_;
}

void modify_can_claim::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](bool* out, game_state* game, piece* candidate) { return hook(out, game, candidate); };
}

void modify_can_claim::apply(game_state* game) {
    add_hook(game, game->can_claim_checks, HOOK_LAYER_REPLACE, &hook_function);
}

void modify_can_claim::unapply(game_state* game) {
    remove_hook(game, game->can_claim_checks, HOOK_LAYER_REPLACE, &hook_function);
}

bool modify_can_claim::hook(bool* out, game_state* game, piece* candidate) {
    if (!is_active(game) || !can_use(game)) return false;
    // The conditions are tested on the piece asked about, with this ability as the source. A piece
    // that fails them gets no answer from this ability.
    if (!piece_conditions_met(piece_conditions, game, this, candidate)) return false;
    *out = can_claim;
    return true;
}
