#pragma once

#include "actions/action_attack.h"

// The attack of a strike: the attackers declared in the struck cell against
// the defenders there, with blades and shields assigned to the pieces of
// both sides.
class action_regular_attack : public action_attack {
public:
    action_regular_attack();
};
