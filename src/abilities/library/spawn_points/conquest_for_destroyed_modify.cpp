/*
 * A modify-layer hook on the game's conquest-for-destroyed modifiers: bind installs the callback,
 * and each call adds the fixed amount to the running total for a matching destroyed piece.
 */
#include "abilities/library/spawn_points/conquest_for_destroyed_modify.h"

#include "foundation/saturating.h"
#include "game/game_state.h"

conquest_for_destroyed_modify::conquest_for_destroyed_modify(piece* owner_, int amount_,
                                                             const condition_list& piece_conditions_,
                                                             const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability<int_piece_hook>(class_type_id, owner_, &game_state::conquest_for_destroyed_modifiers,
                                          HOOK_LAYER_MODIFY, piece_conditions_, desc_, desc_long_),
      amount(amount_) {
    stackable = true;
}

// bind only sets the callback and never calls apply itself.
void conquest_for_destroyed_modify::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](int* out, game_state* game, piece* destroyed) { return hook(out, game, destroyed); };
}

bool conquest_for_destroyed_modify::hook(int* out, game_state* game, piece* destroyed) {
    if (!answers_for(game, destroyed)) return false;
    *out = add_clamped(*out, amount);
    return true;
}
