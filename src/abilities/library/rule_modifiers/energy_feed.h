#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

// "Energy Feed": both players normally skip their spawn phase in a turn in
// which an initiative roll is 1; while the owner is in play, its controller
// keeps it. At the end of each initiative phase the ability notes (journaled)
// whether a 1 was rolled; its hook then answers, for the owner's controller
// only, that the player gets the spawn phase.
class energy_feed : public static_ability {
public:
    // The end-of-initiative listener and the spawn-phase hook; both filled by
    // bind, and registered by address while the ability is applied.
    event_listener listener_function;
    bool_player_hook hook_function;
    // A 1 was rolled for initiative this turn while the ability was in force.
    bool one_rolled;

    // The event raised when the initiative phase is left; it has no name.
    static constexpr int initiative_resolved_event = 409;

    explicit energy_feed(piece* owner);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    void listener(int event_id, game_state* game, const std::string& text, void* data);
    bool hook(bool* out, game_state* game, ::player* asked);
};
