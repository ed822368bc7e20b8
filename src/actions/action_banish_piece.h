#pragma once

#include <string>

#include "actions/action.h"
#include "journal/events/event_listener.h"

class piece;

// Returns a piece to its owner's reserves on behalf of a rule or ability,
// named by the source text, and records, through the journal, whether the
// banishment happened. A single step.
class action_banish_piece : public action {
public:
    static constexpr int class_type_id = 37;

    // Hears EVENT_ID_PIECE_BANISHED while the piece is banished.
    event_listener result_listener;
    ::piece* piece;
    bool banished;
    std::string source_text;

    action_banish_piece();
    void init(::player* acting, ::piece* target, const std::string& text);
    // Same class and piece name, and the action equality.
    bool equals(const action& other) const override;
    // "<source text>: Banish piece <name>".
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;
    // The result listener: the banishment of this action's piece sets
    // banished.
    void on_piece_banished(int event_id, game_state* game, const std::string& text, void* data);
};
