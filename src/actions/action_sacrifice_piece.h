#pragma once

#include <string>

#include "actions/action.h"
#include "journal/events/event_listener.h"

class piece;
class zone;

// Puts a piece into its owner's graveyard as a sacrifice, without it
// counting as destroyed. The text names what asks for the sacrifice. Records,
// through the journal, the zone the piece was sacrificed from and whether
// the sacrifice happened. A single step.
class action_sacrifice_piece : public action {
public:
    static const int class_type_id = 30;

    // Hears the sacrifice event and records whether it was this piece's.
    event_listener result_listener;
    ::piece* piece;
    // The zone the piece was sacrificed from; null until it happens.
    ::zone* sacrificed_from;
    bool sacrificed;
    std::string source_text;

    action_sacrifice_piece();
    void init(::player* acting, ::piece* target, const std::string& text);
    // Same piece name and source text, and the action equality.
    bool equals(const action& other) const override;
    // "<source text>: Sacrifice piece <name>" when the acting player controls
    // the piece, "<source text>: Choose to sacrifice piece <name>" otherwise.
    std::string to_string() const override;
    // The acting player sacrifices the piece from the zone it stands in.
    bool execute(game_state* game, action_group_list& out) override;
    // The result listener: the sacrifice of this action's piece sets
    // sacrificed.
    void on_piece_sacrificed(int event_id, game_state* game, const std::string& text, void* data);
};
