/*
 * Keeps one player from striking in one cell while the effect is in force. execute puts the
 * address of hook_function into the replace layer of the game's strike-permission checks, and
 * expire takes it out again. In between, hook answers only when both the asked cell and the
 * striker match. init must run before execute, because the hook compares against the cell and
 * player that init stores.
 */
#include "effects/effect_cant_strike_in_cell.h"

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"

effect_cant_strike_in_cell::effect_cant_strike_in_cell() : cell(nullptr), barred_player(nullptr) {
    type_id = class_type_id;
    // The lambda captures this, so the object must stay at its address while its hook is
    // registered.
    hook_function = [this](bool* answer, game_state* game, ::zone* asked_cell, ::player* striker) {
        return hook(answer, game, asked_cell, striker);
    };
}

void effect_cant_strike_in_cell::init(::player* controller, ability* source_, ::zone* cell_,
                                      ::player* barred_player_) {
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Cannot strike in this cell this phase : ");
    description.append(source_text.text_of(source_));
    cell = cell_;
    barred_player = barred_player_;
    init_base(controller, nullptr);
}

bool effect_cant_strike_in_cell::execute(game_state* game, action_group_list&) {
    register_hook(game, game->can_strike_in_cell_checks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_cant_strike_in_cell::expire(game_state* game, int) {
    unregister_hook(game, game->can_strike_in_cell_checks, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_cant_strike_in_cell::hook(bool* answer, game_state*, ::zone* asked_cell, ::player* striker) {
    // Returning false leaves answer untouched, so the other rules decide; both cell and player
    // must match.
    if (asked_cell != cell || striker != barred_player) return false;
    *answer = false;
    return true;
}
