#pragma once

#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

// "Bloodthirsty": when its owner is declared as an attacker while an attack
// runs, the ability watches the rest of the combat; if no enemy creature is
// destroyed anywhere before the combat ends, the owner is sacrificed (when it
// still stands in a cell). It arms at most once per combat.
class bloodthirsty : public triggered_ability {
public:
    static const int class_type_id = 10107;

    // Holds listener, bound to this ability.
    event_listener listener_callback;
    // Watching the current combat (journaled).
    bool listening;
    // An enemy creature was destroyed while watching (journaled).
    bool enemy_destroyed;

    explicit bloodthirsty(piece* owner);
    ~bloodthirsty() override;

    bool should_trigger(game_state* game, void* event_data, bool* resolve_at_once) override;
    void reset(game_state* game, void* event_data) override;
    // Starts watching: registers for the end of the combat and for
    // destroyed pieces.
    bool resolve(game_state* game) override;

    void listener(int event_id, game_state* game, const std::string& text, void* event_data);
};
