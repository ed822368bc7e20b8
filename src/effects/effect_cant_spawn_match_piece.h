#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class condition;
class piece;

// Forbids spawning every piece that meets all of a list of piece conditions,
// for either player: a hook in layer 0 of the spawn permission list answers
// no for such a piece and leaves every other piece to the other rules. The
// conditions are asked with the source ability as their context, in order,
// stopping at the first refusal; an empty list forbids every spawn.
class effect_cant_spawn_match_piece : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_CANT_SPAWN_MATCH_PIECE;

    // Bound once to hook; layer 0 of the list holds its address while the
    // effect is in force.
    bool_piece_hook hook_function;
    // A copy of the creator's list; the conditions stay the creator's.
    std::vector<condition*> conditions;

    effect_cant_spawn_match_piece();

    // The description is the creator's text.
    void init(::player* controller, ability* source_, const std::vector<condition*>& conditions_,
              const std::string& description_);

    // Registers the hook, on behalf of this effect. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook.
    void expire(game_state* game, int event_id) override;

    // Answers false (no spawning) when every condition accepts the piece;
    // gives no answer otherwise.
    bool hook(bool* answer, game_state* game, ::piece* candidate);

private:
    // The source as the ability the conditions are asked with.
    ability* context_;
};
