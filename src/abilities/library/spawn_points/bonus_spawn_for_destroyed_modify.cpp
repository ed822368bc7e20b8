/*
 * Implements a static hook that rewrites the spawn points a destroyed matching piece grants. The
 * constructor hands the base the game's spawn-for-destroyed modifier list and a layer, replace or
 * modify, chosen by the replacement flag. bind only builds the callback, and the hook either
 * overwrites the running amount or adds to it.
 */
#include "abilities/library/spawn_points/bonus_spawn_for_destroyed_modify.h"

#include "abilities/framework/action_and.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"

bonus_spawn_for_destroyed_modify::bonus_spawn_for_destroyed_modify(piece* owner_,
                                                                   const condition_list& piece_conditions_,
                                                                   ::calculation* calculation_, bool replacement_,
                                                                   const std::string& desc_,
                                                                   const std::string& desc_long_)
    : static_hook_ability<int_piece_hook>(class_type_id, owner_, &game_state::spawn_for_destroyed_modifiers,
                                          replacement_ ? HOOK_LAYER_REPLACE : HOOK_LAYER_MODIFY, piece_conditions_,
                                          desc_, desc_long_),
      calculation(calculation_),
      replacement(replacement_) {}

void bonus_spawn_for_destroyed_modify::bind(game_state*, const std::vector<piece*>&) {
    // bind only fills the callback; the list and layer it belongs to were handed to the base in
    // the constructor.
    hook_callback = [this](int* out, game_state* game, piece* destroyed) { return hook(out, game, destroyed); };
}

bool bonus_spawn_for_destroyed_modify::hook(int* out, game_state* game, piece* destroyed) {
    // answers_for, from the base, decides whether this ability speaks for the destroyed piece;
    // when it does not, *out is left untouched.
    if (!answers_for(game, destroyed)) return false;
    const int value = calculation_value(calculation, game, this, calculation_extra::none());
    *out = replacement ? value : add_clamped(*out, value);
    return true;
}
