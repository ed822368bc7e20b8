#pragma once

#include <string>

#include "actions/action.h"
#include "journal/events/event_listener.h"

class piece;

// Puts a piece into its owner's out-of-play zone on behalf of a rule or
// ability, named by the source text, and records, through the journal,
// whether the removal happened. A single step.
class action_remove_piece_from_game : public action {
public:
    static constexpr int class_type_id = 38;
    // The event of a removal from the game; it has no name among the ids.
    static constexpr int removed_event = 3005;

    // Hears the removal event while the piece is removed.
    event_listener result_listener;
    ::piece* piece;
    bool removed;
    std::string source_text;

    action_remove_piece_from_game();
    void init(::player* acting, ::piece* target, const std::string& text);
    // Same class, piece name and source text, and the action equality.
    bool equals(const action& other) const override;
    // "<source text>: Remove piece <name> from the game".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
    // The result listener: the removal of this action's piece sets removed.
    void on_piece_removed(int event_id, game_state* game, const std::string& text, void* data);
};
