/*
 * Adjusts the spawn cost of matching pieces while in force: execute registers a modify-layer hook
 * on the game's spawn-cost modifiers, and expire removes it. For each query the hook filters by
 * controller, then by the copied piece conditions checked for the source ability. It then adds the
 * calculation's current value to the cost so far.
 */
#include "effects/effect_spawn_cost_modify_piece_match.h"

#include <cassert>

#include "abilities/framework/ability.h"
#include "calculations/calculation.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_registration.h"

effect_spawn_cost_modify_piece_match::effect_spawn_cost_modify_piece_match()
    : filter_player(nullptr), calculation(nullptr) {
    type_id = class_type_id;
    hook_function = [this](int* value, game_state* game, piece* subject, zone* target_zone) {
        return hook(value, game, subject, target_zone);
    };
}

void effect_spawn_cost_modify_piece_match::init(::player* controller, ability* source_, ::player* filter_player_,
                                                const ::calculation* calculation_,
                                                const condition_list& piece_conditions_) {
    // A registered object stays out of the pool, so no creator gets it here.
    assert(holds == 0);
    init_base(controller, source_);
    // assign copies into the vector's existing storage instead of replacing the vector.
    piece_conditions.assign(piece_conditions_.begin(), piece_conditions_.end());
    calculation = calculation_;
    filter_player = filter_player_;
}

std::string effect_spawn_cost_modify_piece_match::to_string() const { return "spawn cost is modified by TODO"; }

bool effect_spawn_cost_modify_piece_match::execute(game_state* game, action_group_list&) {
    register_hook(game, game->spawn_cost_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
    return false;
}

void effect_spawn_cost_modify_piece_match::expire(game_state* game, int) {
    unregister_hook(game, game->spawn_cost_modifiers, HOOK_LAYER_MODIFY, &hook_function, this);
}

bool effect_spawn_cost_modify_piece_match::hook(int* value, game_state* game, piece* subject, zone*) {
    // With a filter player set, a piece controlled by the other player is passed over. A null
    // filter covers both players.
    if (filter_player != nullptr && subject->controller != filter_player) return false;
    // init takes the source as an ability, so the stored action is one.
    ability* by = static_cast<ability*>(source);
    if (!piece_conditions_met(piece_conditions, game, by, subject)) return false;
    *value = add_clamped(*value, calculation->evaluate(game, by, calculation_extra::none()));
    return true;
}
