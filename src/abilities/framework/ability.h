#pragma once

#include <string>

#include "actions/action.h"
#include "conditions/condition.h"
#include "foundation/enumerations.h"

class piece;

// The common root of every ability a piece carries. An ability is an action:
// the engine executes it like any other.
class ability : public action {
public:
    // The piece that carries the ability.
    piece* owner;
    // The short name of the ability; it prefixes the ability's messages.
    std::string desc;
    // ABILITY_STYLE_STATIC, ABILITY_STYLE_ACTIVATED or ABILITY_STYLE_TRIGGERED.
    int style;
    // The situation conditions, all of which must hold; the ability keeps
    // the pointers, never the conditions.
    condition_list conditions;

    ability(piece* owner, int style);

    // Whether every situation condition holds, asked in list order up to
    // the first that fails; true for an empty list.
    virtual bool conditions_met(game_state* game);
};
