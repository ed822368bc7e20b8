#pragma once

#include "conditions/condition.h"

// A trigger filter on EVENT_ID_ABILITY_ACTIVATED that also holds the
// triggered ability back: it passes when the ability's own piece is on the
// board and a blade ability (combat or non-combat) of a piece matching the
// piece conditions has been activated. Passing, it clears the resolve flag,
// so the ability is announced but not resolved yet, and prepares a waiting
// effect (effect_resolve_when_triggering_ability_resolves) that the trigger
// listener puts in force, until the end of the turn, once every trigger
// condition has passed: the ability then resolves after the blade ability.
class trigger_blade_ability_activated : public condition {
public:
    condition_list piece_conditions;

    explicit trigger_blade_ability_activated(const condition_list& piece_conditions);
    ~trigger_blade_ability_activated() override;
    // The event data is the activated ability (activated_ability).
    bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve) override;
    bool reads_event(int event_id) const override;
};
