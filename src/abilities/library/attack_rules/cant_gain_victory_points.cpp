/*
 * Vetoes victory-point awards. The constructor hands the base the victory-point award list and the
 * restrict layer, and bind wraps hook as the callback. hook zeroes a positive award when a
 * selected piece's controller is the awarded player, or, with opponent_cant_gain, is some other
 * player.
 */
#include "abilities/library/attack_rules/cant_gain_victory_points.h"

#include "abilities/catalogue/ability_types.h"
#include "game/piece.h"

cant_gain_victory_points::cant_gain_victory_points(piece* owner_, const condition_list& piece_conditions_,
                                                   bool opponent_cant_gain_, const std::string& desc_,
                                                   const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CANT_GAIN_VICTORY_POINTS, owner_, &game_state::victory_point_award_modifiers,
                          HOOK_LAYER_RESTRICT, piece_conditions_, desc_, desc_long_),
      opponent_cant_gain(opponent_cant_gain_) {}

void cant_gain_victory_points::bind(game_state*, const std::vector<piece*>&) {
    // The lambda captures this, so the callback stays valid only while this ability lives.
    hook_callback = [this](int* out, game_state* game, ::player* awarded, ability* source) {
        return hook(out, game, awarded, source);
    };
}

bool cant_gain_victory_points::hook(int* out, game_state* game, ::player* awarded, ability*) {
    if (!is_active(game) || !can_use(game)) return false;
    for (piece* p : game->all_pieces) {
        if (!selects(game, p)) continue;
        // Example: with opponent_cant_gain false and a selected piece controlled by the awarded
        // player, counts is true, so an award of 3 becomes 0.
        const bool counts = opponent_cant_gain ? p->controller != awarded : p->controller == awarded;
        // An award of 0 or less is left alone and the walk goes on, so such awards always pass
        // unchanged.
        if (counts && *out > 0) {
            *out = 0;
            return true;
        }
    }
    // No selected piece counted, so the ability gives no answer.
    return false;
}
