#pragma once

#include "abilities/framework/ability.h"

class game_state;
class zone;

// A continuous ability: a rule that holds while its piece is in play, through
// the hooks it keeps in the game state's rule hook lists.
class static_ability : public ability {
public:
    // When set, entering and leaving play neither applies nor unapplies the
    // rule: the ability puts it in force itself, for the whole game.
    bool persistent;

    explicit static_ability(piece* owner);

    // The piece has come into play from the zone left into the zone entered:
    // unless persistent, puts the rule in force.
    virtual void enable(game_state* game, zone* from, zone* to, bool spawned);
    // The piece has left play from the zone left: unless persistent, takes
    // the rule out of force.
    virtual void disable(game_state* game, zone* from);
    // Puts the rule's hook into its hook list, journaled; nothing in the base.
    virtual void apply(game_state* game);
    // Takes the rule's hook out again, journaled; nothing in the base.
    virtual void unapply(game_state* game);
};
