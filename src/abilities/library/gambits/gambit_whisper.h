#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"

// Whisper Gambit: its controller may let the opponent gain a victory point;
// once the award is seen, the controller banishes enemy creatures from the
// board one at a time, as long as their printed spawn costs (-1 for a
// variable cost) add up to at most amount. Steps 1 to 3 as for the Battle
// Gambit; 4 choose the next piece or stop; 5 finished. The award listener
// stays registered until the resolution finishes.
class gambit_whisper : public activated_ability {
public:
    event_listener award_listener;
    int amount;
    // What is left of amount in this resolution (journaled).
    int budget;
    // "<desc> : Finished banishing pieces".
    std::string finished_text;

    gambit_whisper(piece* owner, int amount, int activation_type, int activation_cost);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Step 1 and the full budget, journaled.
    void reset(game_state* game) override;

    void on_victory_point_awarded(int event_id, game_state* game, const std::string& text, void* data);
};
