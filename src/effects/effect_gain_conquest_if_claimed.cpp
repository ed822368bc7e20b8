/*
 * Makes one piece worth extra conquest when it claims a cell. init stores the piece and the
 * amount. execute registers hook_function in the modify layer of the claim-bonus list, and expire
 * removes it. While the hook is registered, it raises the bonus each time the claimer is that
 * piece.
 */
#include "effects/effect_gain_conquest_if_claimed.h"

#include "foundation/saturating.h"
#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

effect_gain_conquest_if_claimed::effect_gain_conquest_if_claimed()
    : amount(0), piece(nullptr), piece_controller(nullptr) {
    type_id = class_type_id;
    description = "Player gains conquest points if piece claims a cell";
    hook_function = [this](int* bonus, game_state* game, zone* cell, ::piece* claimer) {
        return hook(bonus, game, cell, claimer);
    };
}

void effect_gain_conquest_if_claimed::init(::player* controller, action* source_, ::piece* piece_,
                                           ::player* piece_controller_, int amount_) {
    init_base(controller, source_);
    piece = piece_;
    piece_controller = piece_controller_;
    amount = amount_;
}

bool effect_gain_conquest_if_claimed::execute(game_state* game, action_group_list&) {
    register_hook(game, game->claim_conquest_bonus_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    return false;
}

void effect_gain_conquest_if_claimed::expire(game_state* game, int) {
    unregister_hook(game, game->claim_conquest_bonus_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
}

bool effect_gain_conquest_if_claimed::hook(int* bonus, game_state*, zone*, ::piece* claimer) {
    // Only the pointer is compared, with no incarnation check, so the same piece object earns the
    // bonus in any stay in play.
    if (claimer != piece) return false;
    *bonus = add_clamped(*bonus, amount);
    return true;
}
