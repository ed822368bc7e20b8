/*
 * Vetoes the use of activated abilities from the restrict layer of the can-use-ability list. The
 * hook first filters the asked ability by identity, style and activation type. Only then does it
 * check that this ability is active and selects the subject.
 */
#include "abilities/library/permissions/cant_use_ability.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"
#include "foundation/enumerations.h"

cant_use_ability::cant_use_ability(piece* owner_, const std::vector<int>& activation_types_,
                                   const condition_list& piece_conditions_, const std::string& desc_,
                                   const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CANT_USE_ABILITY, owner_, &game_state::can_use_ability_checks,
                          HOOK_LAYER_RESTRICT, piece_conditions_, desc_, desc_long_),
      activation_types(activation_types_) {}

void cant_use_ability::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, piece* subject, ability* asked) {
        return hook(out, game, subject, asked);
    };
}

bool cant_use_ability::hook(bool* out, game_state* game, piece* subject, ability* asked) {
    // This ability never refuses itself, and a null ability has no type to match.
    if (asked == this || asked == nullptr) return false;
    if (asked->style != ABILITY_STYLE_ACTIVATED) return false;
    // The cast is sound only because of the style check above: only activated abilities are read
    // for an activation type.
    const int asked_type = static_cast<activated_ability*>(asked)->activation_type;
    for (int listed : activation_types) {
        if (listed != asked_type) continue;
        // A type listed twice is simply checked again and gives the same answer.
        if (!is_active(game)) continue;
        if (!selects(game, subject)) continue;
        *out = false;
        return true;
    }
    return false;
}
