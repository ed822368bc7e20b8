#pragma once

#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

// "Detonate": each time its owner is declared as an attacker while an attack
// runs, the owner is sacrificed when that combat ends, if it still stands in
// a cell. Every trigger adds one registration, used up by the next end of a
// combat.
class detonate : public triggered_ability {
public:
    static const int class_type_id = 10311;

    event_listener listener_callback;

    explicit detonate(piece* owner);
    ~detonate() override;

    bool should_trigger(game_state* game, void* event_data, bool* resolve_at_once) override;
    bool resolve(game_state* game) override;

    void listener(int event_id, game_state* game, const std::string& text, void* event_data);
};
