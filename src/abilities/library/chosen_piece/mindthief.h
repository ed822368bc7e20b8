#pragma once

#include "abilities/framework/activated_ability.h"

// "Mindthief": the opponent chooses one of the creatures in their own
// reserves, which is moved to their graveyard; then the resolution is
// reported, and the player chooses one of the creatures in their own
// graveyard, which is moved to their reserves. Both are ordinary moves, and
// neither choice asks whether the creature may be targeted. A side with no
// creature there is skipped.
//
// Steps (the action state, journaled): 1 the opponent's loss, 2 the
// player's gain.
class mindthief : public activated_ability {
public:
    mindthief(piece* owner, int activation_type, int activation_cost);

    // Back to step 1.
    void reset(game_state* game) override;
    // True while the opponent's choice is offered.
    bool resolve(game_state* game) override;

private:
    // Offers the moves of the creatures of the zone to the destination, on
    // behalf of the mover; with link, each reports back to this ability.
    void offer_moves(game_state* game, ::player* mover, zone* from, zone* to, bool link);
};
