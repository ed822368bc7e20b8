#pragma once

#include "abilities/framework/ability.h"

// A continuous ability: a rule that holds while its piece is in play, through
// the hooks it keeps in the game state's rule hook lists.
class static_ability : public ability {
public:
    explicit static_ability(piece* owner);
};
