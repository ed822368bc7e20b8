#pragma once

#include <string>

#include "actions/action.h"

// Clears the acting player's initiative roll, or both players', so that the
// initiative phase asks for the roll again, and announces why.
class action_reroll_initiative : public action {
public:
    static constexpr int class_type_id = 36;

    bool both_players;
    // "Rerolling initiative : " and the reason.
    std::string text;
    // The event the text is announced under.
    int event_id;

    action_reroll_initiative();
    void init(::player* p, bool both, int announce_event_id, const std::string& reason);
    std::string to_string() const override;
    // Raises event_id with the text (inside a search, without it); then
    // sets the rolls (Silver's, then Gold's, or only the acting player's)
    // to -1 through the journal.
    bool execute(game_state* game, action_group_list& out) override;
};
