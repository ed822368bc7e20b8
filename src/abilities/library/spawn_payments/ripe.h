#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// "Ripe X": when its owner is sacrificed, the owner's controller gains X
// spawn points: into the spawn pool at once during that player's own spawn
// phase, otherwise as bonus spawn points paid out at that player's next
// spawn phase. No choice, one step.
class ripe : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_RIPE;

    // X; fixed by the piece file.
    int amount;

    ripe(piece* owner, int amount);
    ~ripe() override;

    // The sacrificed piece is the owner; the trigger conditions are not
    // asked.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Grants the points now or later; always false.
    bool resolve(game_state* game) override;
};
