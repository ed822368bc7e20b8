/*
 * Answers the spawn-phase question through one hook in the game's spawn-phase list. bind wraps
 * hook in a lambda. apply and unapply add and remove it at the replace layer, or at the restrict
 * layer when post_replacement is set.
 */
#include "abilities/library/rule_modifiers/gets_spawn_phase.h"

#include "abilities/catalogue/ability_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

gets_spawn_phase::gets_spawn_phase(piece* owner_, const condition_list& piece_conditions_,
                                   const condition_list& player_conditions_, bool post_replacement_,
                                   bool skips_phase_, const std::string& desc_, const std::string& desc_long_)
    : static_ability(ABILITY_TYPE_GETS_SPAWN_PHASE, owner_), piece_conditions(piece_conditions_),
      player_conditions(player_conditions_), post_replacement(post_replacement_), skips_phase(skips_phase_) {
    desc = desc_;
    desc_long = desc_long_;
}

void gets_spawn_phase::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](bool* out, game_state* game, ::player* asked) { return hook(out, game, asked); };
}

int gets_spawn_phase::layer() const { return post_replacement ? HOOK_LAYER_RESTRICT : HOOK_LAYER_REPLACE; }

void gets_spawn_phase::apply(game_state* game) {
    add_hook(game, game->gets_spawn_phase_checks, layer(), &hook_function);
}

void gets_spawn_phase::unapply(game_state* game) {
    remove_hook(game, game->gets_spawn_phase_checks, layer(), &hook_function);
}

bool gets_spawn_phase::hook(bool* out, game_state* game, ::player* asked) {
    if (!is_active(game) || !can_use(game)) return false;
    // The player conditions run twice: here on the owner's controller, and later on the asked
    // player. Both runs must pass.
    for (condition* c : player_conditions)
        if (!c->test_player(game, this, owner, owner->controller)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, owner)) return false;
    for (condition* c : player_conditions)
        if (!c->test_player(game, this, owner, asked)) return false;
    *out = !skips_phase;
    return true;
}
