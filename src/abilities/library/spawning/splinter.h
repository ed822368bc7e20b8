#pragma once

#include "abilities/framework/triggered_ability.h"

class zone;

// Splinter: when its creature is disrupted and moved out of its cell, its
// controller may spawn another miniature of the same name from their
// reserves into the cell it was moved out of, for no cost. Each such
// miniature that may be spawned into that cell is offered, in the order of
// the reserves, then the pass; with none, nothing is offered.
class splinter : public triggered_ability {
public:
    static const int class_type_id = 11829;

    // The cell the owner was moved out of by the last disruption that
    // triggered the ability (journaled); null until then.
    zone* vacated_cell;

    explicit splinter(piece* owner);
    ~splinter() override;

    // Only the owner's own disruption; the trigger conditions are not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;
};
