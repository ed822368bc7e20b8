#pragma once

#include <string>

#include "actions/action.h"

class piece;

// The option of declining an optional ("may") ability. Executing it tells
// the listeners who declined (outside a search, with the text naming the
// ability); the ability that offered it ends its resolution.
class action_pass_on_may : public action {
public:
    static constexpr int class_type_id = 25;

    std::string ability_text;
    ::piece* piece;
    ::player* passing_player;

    action_pass_on_may();
    void init(::player* chooser, ::player* passing, ::piece* owner, const std::string& text);
    // "Pass on <piece>'s "may" ability '<text>'".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
