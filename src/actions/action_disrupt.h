#pragma once

#include <string>
#include <vector>

#include "actions/action.h"

class piece;
class zone;

// Starts the disruption of one piece: the rules name the player who chooses
// and the candidate cells, and one destination choice is offered per cell
// the piece may enter. With no cell to go to, the piece is destroyed
// instead, or, when it cannot be destroyed either, left where it is and
// taken off the disruption list. A single step; it keeps no result of its
// own: the chosen destination (or the destruction) carries it.
class action_disrupt : public action {
public:
    static constexpr int class_type_id = 17;

    ::piece* piece;
    // When set, the destination choices report to this action's parent
    // instead of to this action, which then reports to nobody: the parent
    // hears once, from the chosen destination, whether the disruption
    // happened. With no destination to offer, this action reports itself.
    bool forward_to_parent;
    // Scratch lists, rebuilt at each execution.
    std::vector<::zone*> cells;
    std::vector<action*> alternatives;

    action_disrupt();
    void init(::player* acting, ::piece* target, bool forward);
    // Same class and piece name, and the action equality.
    bool equals(const action& other) const override;
    // "Disrupt <name>".
    std::string to_string() const override;
    // Offers the destinations (or the destruction) as one group; always
    // false.
    bool execute(game_state* game, action_group_list& out) override;

private:
    // No cell to go to: the piece is destroyed when it may be, else it stays
    // and its disruption is counted as done.
    void no_destination(game_state* game, action_group_list& out);
};
