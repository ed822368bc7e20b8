#pragma once

#include "abilities/framework/ability.h"

// An ability that the rules set off when an event it listens for happens.
class triggered_ability : public ability {
public:
    explicit triggered_ability(piece* owner);
};
