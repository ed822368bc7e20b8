/*
 * Hooks the spawn restriction into the game's can-spawn checks at the replace layer. bind installs
 * the callback and, for a persistent ability, applies it at once. The hook answers only for pieces
 * that match the piece conditions.
 */
#include "abilities/library/spawn_points/cant_spawn_unless_conditions.h"

#include "game/game_state.h"

cant_spawn_unless_conditions::cant_spawn_unless_conditions(piece* owner_, const condition_list& piece_conditions_,
                                                           const condition_list& allow_spawn_conditions_,
                                                           bool enable_when_not_in_play,
                                                           const std::string& desc_, const std::string& desc_long_)
    : static_hook_ability<bool_piece_hook>(class_type_id, owner_, &game_state::can_spawn_checks, HOOK_LAYER_REPLACE,
                                           piece_conditions_, desc_, desc_long_),
      allow_spawn_conditions(allow_spawn_conditions_) {
    // bind tests persistent to put the hook in force wherever the owner is.
    persistent = enable_when_not_in_play;
}

void cant_spawn_unless_conditions::bind(game_state* game, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* g, piece* candidate) { return hook(out, g, candidate); };
    if (persistent) apply(game);
}

bool cant_spawn_unless_conditions::hook(bool* out, game_state* game, piece* candidate) {
    // Returning false leaves the question to other hooks; for a matching piece the answer is
    // written and true returned.
    if (!answers_for(game, candidate)) return false;
    bool allowed = true;
    // An empty list allows spawning; the first failing condition settles the answer as false.
    for (condition* c : allow_spawn_conditions) {
        if (!c->test_situation(game, this)) {
            allowed = false;
            break;
        }
    }
    *out = allowed;
    return true;
}
