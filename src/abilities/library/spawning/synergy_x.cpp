/*
 * Changes its own piece's spawn cost by a calculated amount when the number of pieces meeting the
 * synergy conditions reaches a calculated threshold. bind always binds the hook but applies it
 * only when persistent, that is, when only_when_owner_in_play was not set.
 */
#include "abilities/library/spawning/synergy_x.h"

#include "abilities/library/spawning/spawn_amounts.h"
#include "foundation/saturating.h"

synergy_x::synergy_x(piece* owner_, calculation* num_spawn_calculation_, calculation* x_amount_calculation_,
                     const condition_list& synergy_x_conditions_, bool only_when_owner_in_play,
                     const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability<int_piece_zone_hook>(class_type_id, owner_, &game_state::spawn_cost_modifiers,
                                               HOOK_LAYER_MODIFY, condition_list(), desc_, desc_long_),
      num_spawn_calculation(num_spawn_calculation_),
      x_amount_calculation(x_amount_calculation_),
      synergy_x_conditions(synergy_x_conditions_) {
    // persistent is the inverse of the loaded only_when_owner_in_play flag.
    persistent = !only_when_owner_in_play;
}

void synergy_x::bind(game_state* game, const std::vector<piece*>&) {
    hook_callback = [this](int* cost, game_state* g, piece* spawning, zone* target) {
        return hook(cost, g, spawning, target);
    };
    if (persistent) apply(game);
}

bool synergy_x::hook(int* cost, game_state* game, piece* spawning, zone*) {
    if (!is_active(game) || !can_use(game) || spawning != owner) return false;
    int count = 0;
    // Every piece of the game is counted, the owner included. Example with a threshold of 3: with
    // three matching pieces the amount is evaluated and added to the cost; with two, the cost is
    // unchanged and the amount is never evaluated.
    for (piece* candidate : game->all_pieces) {
        if (piece_conditions_met(synergy_x_conditions, game, this, candidate)) ++count;
    }
    if (count < spawn_amount(x_amount_calculation, game, this)) return false;
    *cost = add_clamped(*cost, spawn_amount(num_spawn_calculation, game, this));
    return true;
}
