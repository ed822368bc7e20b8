#include "abilities/framework/activated_ability.h"

#include "conditions/piece_in_play.h"
#include "game/ability_use_tally.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

activated_ability::activated_ability(int type_id_, piece* owner_, int activation_type_, int activation_cost_)
    : ability(ABILITY_STYLE_ACTIVATED, type_id_, owner_),
      activating_action(nullptr),
      activation_zone(nullptr),
      activation_type(activation_type_),
      activation_cost(activation_cost_),
      x_payment(-1) {
    // Conditions hold no state of their own: one program-wide object serves
    // every ability, so abilities made and dropped (a test, a scratch game)
    // leave nothing behind.
    static condition* const owner_in_play = new piece_in_play();
    activation_conditions.push_back(owner_in_play);
}

// Conditions live as long as the program: only the list's storage goes.
activated_ability::~activated_ability() {}

bool activated_ability::equals(const action& other) const {
    const activated_ability* that = dynamic_cast<const activated_ability*>(&other);
    if (that == nullptr) return action::equals(other);
    return style == that->style && type_id == that->type_id && activation_type == that->activation_type &&
           activation_cost == that->activation_cost && ability::equals(other);
}

bool activated_ability::execute(game_state* game, action_group_list& out) {
    if (game->current_battle == nullptr && activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT) {
        return false;
    }
    pending_actions.clear();
    bool more = resolve(game);
    if (!pending_actions.empty()) out.push_back(game->make_action_group(pending_actions));
    if (!more) {
        note_ability_use(game, type_id, ability_use_tally::resolved);
        set_activating_action(game, nullptr);
        set_activation_zone(game, nullptr);
    }
    return more;
}

// The any-of activation conditions first (where the owner may use it from).
// Then, for a spawn ability asked for a computer player or inside a search,
// the target, the situation conditions and the hooks: such players are only
// offered spawn abilities that can act. Otherwise the hooks alone: a human
// outside a search may activate a spawn ability whose situation conditions
// fail, and its activation then does not resolve.
bool activated_ability::can_use(game_state* game) {
    return activation_conditions_met(activation_conditions, game, this) && can_use_where_activatable(game);
}

bool activated_ability::can_use_where_activatable(game_state* game) {
    bool spawn_type = activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN ||
                      activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE;
    if (spawn_type && (player == nullptr || !player->is_human || game->anyone_searching())) {
        if (!has_valid_target(game)) return false;
        if (!conditions_met(game)) return false;
    }
    return run_can_use_ability_checks(game->can_use_ability_checks, game, owner, this);
}

bool activated_ability::has_valid_target(game_state*) { return true; }

bool activated_ability::can_resolve(game_state* game) { return conditions_met(game); }

void activated_ability::reset(game_state* game) {
    set_context_piece(game, nullptr);
    set_context_zone(game, nullptr);
}

bool activated_ability::get_x_payment_options(game_state*, std::vector<int>&, bool* allow_zero) {
    *allow_zero = false;
    return is_spawn_variable();
}

void activated_ability::add_activation_condition(condition* c) { activation_conditions.push_back(c); }

bool activated_ability::is_spawn_variable() const {
    return activation_type == ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE;
}

void activated_ability::set_activating_action(game_state* game, action* a) {
    game->journal_set_ptr(reinterpret_cast<void**>(&activating_action), a);
}

void activated_ability::set_activation_zone(game_state* game, ::zone* z) {
    game->journal_set_zone(&activation_zone, z);
}

void activated_ability::set_x_payment(game_state* game, int x) { game->journal_set_int(&x_payment, x); }
