/*
 * Adds a hook at the replace layer of game_state's can_shift_checks. For a piece this ability
 * answers for, the hook sets the answer to true and returns true. For any other piece it returns
 * false and leaves the answer untouched.
 */
#include "abilities/library/permissions/can_move_when_shifting_if_engaged.h"

#include "abilities/catalogue/ability_types.h"

can_move_when_shifting_if_engaged::can_move_when_shifting_if_engaged(piece* owner_,
                                                                     const condition_list& piece_conditions_,
                                                                     const std::string& desc_,
                                                                     const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CAN_MOVE_WHEN_SHIFTING_IF_ENGAGED, owner_, &game_state::can_shift_checks,
                          HOOK_LAYER_REPLACE, piece_conditions_, desc_, desc_long_) {}

// Both arguments are ignored; the callback captures this and forwards to hook, dropping the asking
// player.
void can_move_when_shifting_if_engaged::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, ::player* asking, piece* subject) {
        return hook(out, game, asking, subject);
    };
}

bool can_move_when_shifting_if_engaged::hook(bool* out, game_state* game, ::player*, piece* subject) {
    // Returning false here leaves *out unchanged.
    if (!answers_for(game, subject)) return false;
    *out = true;
    return true;
}
