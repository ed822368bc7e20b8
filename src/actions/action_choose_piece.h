#pragma once

#include <string>

#include "actions/action.h"

class piece;

// The option of choosing one piece (or, with a null piece, none). Executing
// it changes nothing: the rule that offered it reads the piece.
class action_choose_piece : public action {
public:
    static constexpr int class_type_id = 26;

    ::piece* piece;
    std::string text;

    action_choose_piece();
    void init(::player* chooser, ::piece* chosen, const std::string& label);
    // Same piece name (both without a piece also counts), then the action
    // equality; the label is not compared. Names rather than objects, so
    // that a worker copy's counterpart compares equal.
    bool equals(const action& other) const override;
    // "<label>: Choose <piece>", or "<label>: Choose no piece".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
