#pragma once

#include <string>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// Forbids spawning every piece with a given name, for either player: a hook
// in layer 0 of the spawn permission list answers no for a piece whose name
// from its piece file (not the tagged display name) is exactly the name,
// compared byte for byte, letter case included.
class effect_cant_spawn_miniatures_with_name : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_CANT_SPAWN_MINIATURES_WITH_NAME;

    // Bound once to hook; layer 0 of the list holds its address while the
    // effect is in force.
    bool_piece_hook hook_function;
    std::string name;

    effect_cant_spawn_miniatures_with_name();

    // The description becomes "Miniatures with the name 'NAME' cannot be
    // spawned this turn".
    void init(::player* controller, ability* source_, const std::string& name_);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // Answers false (no spawning) for a piece of that name; gives no answer
    // otherwise.
    bool hook(bool* answer, game_state* game, ::piece* candidate);
};
