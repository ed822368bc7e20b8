#pragma once

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"

// "Reincarnate": when its creature is destroyed, its controller puts another
// creature of their graveyard into their reserves. The choice is mandatory
// when there is a candidate; nothing happens when there is none.
class reincarnate : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_REINCARNATE;

    explicit reincarnate(piece* owner);
    ~reincarnate() override;

    // The destroyed piece is the owner; the trigger conditions (the owner on
    // the board) are not asked, as a destroyed creature never is.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Offers, in graveyard order, the move of each other creature of the
    // controller's graveyard to the controller's reserves, without a parent.
    bool resolve(game_state* game) override;
};
