#pragma once

#include <memory>
#include <string>

#include "abilities/framework/activated_ability.h"
#include "journal/events/event_listener.h"

class effect_add_spawn_points;

// Energy Gambit: its controller may let the opponent gain a victory point;
// once the award is seen, the controller gains amount spawn points in its
// pool. The steps are those of the Battle Gambit, without the phase test.
class gambit_energy : public activated_ability {
public:
    event_listener award_listener;
    // Made once and reused at every payoff; its player and receiver are set
    // again before each use. Owned by the ability.
    std::unique_ptr<effect_add_spawn_points> spawn_points_effect;
    int amount;

    gambit_energy(piece* owner, int amount, int activation_type, int activation_cost);
    ~gambit_energy() override;

    // The offer at step 1; after the choice, the spawn-point effect (when
    // the award was seen) is left as the one action to run next.
    bool resolve(game_state* game) override;
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    void reset(game_state* game) override;

    void on_victory_point_awarded(int event_id, game_state* game, const std::string& text, void* data);
};
