#pragma once

#include <string>

#include "actions/action.h"
#include "journal/events/event_listener.h"

class piece;
class zone;

// One destination offered for a disrupted piece. Executing it first
// announces the choice, so that rules may react or call the move off, then
// moves the piece there through the disruption rule and records, through
// the journal, whether the disruption happened.
class action_choose_disrupt_destination : public action {
public:
    static constexpr int class_type_id = 19;
    // Notified with this action as its data once the destination is chosen
    // and before the piece moves; a listener may clear proceed.
    static constexpr int destination_chosen_event = 705;
    // The two steps: the announcement, then the move.
    static constexpr int state_announce = 1;
    static constexpr int state_move = 2;

    // Hears both disruption events while the piece is disrupted.
    event_listener result_listener;
    ::piece* piece;
    // Set, through the journal, when a disruption event named the piece,
    // whether it moved or not.
    bool disrupted;
    ::zone* destination;
    // True after init; a listener of the announcement clears it, through the
    // journal, to cancel the move.
    bool proceed;

    action_choose_disrupt_destination();
    void init(::player* chooser, ::zone* target_cell, ::piece* target);
    // Same class, piece name and destination, and the action equality.
    bool equals(const action& other) const override;
    // "Disrupt <name> to [<cell>]".
    std::string to_string() const override;
    // Announces, then moves. True only when groups queued by the
    // announcement must be resolved before the move.
    bool execute(game_state* game, action_group_list& out) override;
    // The result listener: a disruption of this action's piece sets
    // disrupted.
    void on_piece_disrupted(int event_id, game_state* game, const std::string& text, void* data);
};
