#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

// A lasting hook effect for tests, pooled under the id of an effect class
// that no ability creates. Once applied it keeps one hook in the game's
// power list (+1 power) until it ends; it writes its description into the
// log when it ends.
class test_effect : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PIECE_CANT_MOVE;

    std::vector<std::string>* log;
    int_piece_hook hook_function;

    test_effect();
    void init(::player* controller, const std::string& text, std::vector<std::string>* expiry_log);
    // Registers the hook, on behalf of this effect.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook and notes the expiry.
    void expire(game_state* game, int event_id) override;
};
