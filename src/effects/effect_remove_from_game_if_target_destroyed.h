#pragma once

#include <string>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/hooks/hook_types.h"

class ability;
class action_destroy;
class piece;

// While applied, every destruction of one piece removes it from the game
// instead: a hook in layer 0 of the destruction replacements moves it to
// its owner's out-of-play zone (with the removal event, 3005). It replaces
// each destruction of the piece, also after the piece has left play and
// come back.
class effect_remove_from_game_if_target_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_REMOVE_FROM_GAME_IF_TARGET_DESTROYED;

    // Bound once to hook; layer 0 of the destruction replacements holds its
    // address while the effect is in force.
    destruction_replacement_hook hook_function;
    ::piece* piece;  // borrowed

    effect_remove_from_game_if_target_destroyed();

    // The description is "Remove from the game if target destroyed : " and
    // the source's text. The game is not used.
    void init(::player* controller, ability* source_, game_state* game, ::piece* target);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // For the piece: asked (query), names the source ability; told to
    // destroy it, removes it from the game. Answers false for any other
    // piece.
    bool hook(game_state* game, bool query, ::piece* p, ::player* pl, action_destroy* destroy, ability** answer);

private:
    source_text_cache source_text_;
};
