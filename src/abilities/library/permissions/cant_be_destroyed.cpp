/*
 * Vetoes destruction from the restrict layer of the game's can-be-destroyed list: for each subject
 * this ability answers for, the hook writes false and reports that it answered.
 */
#include "abilities/library/permissions/cant_be_destroyed.h"

#include "abilities/catalogue/ability_types.h"

cant_be_destroyed::cant_be_destroyed(piece* owner_, const condition_list& piece_conditions_,
                                     const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CANT_BE_DESTROYED, owner_, &game_state::can_be_destroyed_checks,
                          HOOK_LAYER_RESTRICT, piece_conditions_, desc_, desc_long_) {}

void cant_be_destroyed::bind(game_state*, const std::vector<piece*>&) {
    // The lambda captures this, so the ability must outlive every call made through hook_callback.
    hook_callback = [this](bool* out, game_state* game, piece* subject) { return hook(out, game, subject); };
}

bool cant_be_destroyed::hook(bool* out, game_state* game, piece* subject) {
    // Returning false without writing leaves *out to the other hooks and the default rule.
    if (!answers_for(game, subject)) return false;
    *out = false;
    return true;
}
