#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// Oskel Lord: its piece is unique under the name "Oskel Lord", so a player
// may have only one Oskel Lord on the board whatever the pieces' own names;
// and whenever the piece is destroyed, its controller loses one victory
// point.
class oskellord : public triggered_ability {
public:
    static constexpr int class_type_id = ABILITY_TYPE_OSKELLORD;

    // Marks the owner unique under "Oskel Lord", replacing any unique name
    // its piece file gave it.
    explicit oskellord(piece* owner);

    // The name alone: the ability has no rules text of its own.
    std::string get_long_desc() const override;
    // The destroyed piece of the event is the owner; the trigger conditions
    // are not asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // The owner's controller loses one victory point (never below 0).
    // Always false.
    bool resolve(game_state* game) override;
};
