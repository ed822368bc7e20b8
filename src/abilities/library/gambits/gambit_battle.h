#pragma once

#include <string>

#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"

// Battle Gambit: in a spawn phase its controller may let the opponent gain
// a victory point; once the award is seen, the controller takes both action
// phases of the turn first. In any other phase it offers nothing and
// changes nothing.
//
// Steps: 1 ready, 2 offer open, 3 award seen, 4 benefit due, 5 declined or
// no award seen. The award listener is registered from the offer until the
// resolution after the choice.
class gambit_battle : public activated_ability {
public:
    // Bound to on_victory_point_awarded for the object's life; registered
    // by address, so the ability must not move while it is registered.
    event_listener award_listener;

    gambit_battle(piece* owner, int activation_type, int activation_cost);

    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Step 1, journaled.
    void reset(game_state* game) override;

    // The award listener: data is the player who received the award.
    void on_victory_point_awarded(int event_id, game_state* game, const std::string& text, void* data);
};
