/*
 * Vetoes moving from the restrict layer of the can-move list: for each subject this ability
 * answers for, the hook writes false and reports an answer.
 */
#include "abilities/library/permissions/cant_move.h"

#include "abilities/catalogue/ability_types.h"

cant_move::cant_move(piece* owner_, const condition_list& piece_conditions_, const std::string& desc_,
                     const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CANT_MOVE, owner_, &game_state::can_move_checks, HOOK_LAYER_RESTRICT,
                          piece_conditions_, desc_, desc_long_) {}

void cant_move::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, ::player* asking, piece* subject) {
        return hook(out, game, asking, subject);
    };
}

// The asking player is unnamed and ignored, so the veto holds whichever player asks.
bool cant_move::hook(bool* out, game_state* game, ::player*, piece* subject) {
    if (!answers_for(game, subject)) return false;
    *out = false;
    return true;
}
