#pragma once

#include <string>
#include <vector>

#include "actions/action.h"

class piece;

// Puts a damaged piece on a player's destruction list: one of the two
// choices offered for a piece whose damage allows both its disruption and
// its destruction.
class action_mark_for_destruction : public action {
public:
    static const int class_type_id = 16;

    ::piece* piece;
    // The caller's list of pieces already decided on; not owned, may be null.
    std::vector<::piece*>* marked_pieces;
    // The player credited with the destruction, on whose list the piece goes.
    ::player* destroying_player;

    action_mark_for_destruction();
    void init(::player* acting, ::piece* target, ::player* destroyer, std::vector<::piece*>* marked);
    // Same class and piece name, and the action equality.
    bool equals(const action& other) const override;
    // "Mark <name> for destruction".
    std::string to_string() const override;
    // Marks the piece for the destroying player (unless it is on either
    // destruction list already) and appends it to the caller's list, both
    // journaled. A single step.
    bool execute(game_state* game, action_group_list& out) override;
};
