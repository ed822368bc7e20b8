#pragma once

#include <string>

#include "actions/action.h"

class piece;
class zone;

// Moves a piece on the board to another cell, one step, recording it as
// shifted in this phase.
class action_shift : public action {
public:
    static constexpr int class_type_id = 2;

    ::piece* piece;
    // The piece's zone when the action was made; the move leaves from it.
    zone* from_zone;
    zone* to_zone;

    action_shift();
    void init(::player* chooser, zone* from, zone* to, ::piece* shifted);
    // Same piece name, same zone ids on both ends, then the action equality.
    bool equals(const action& other) const override;
    // "Shift <piece> to [<zone>]".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
};
