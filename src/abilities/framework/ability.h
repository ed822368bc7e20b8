#pragma once

#include "actions/action.h"

class piece;

// The styles of ability.
enum ability_style {
    ABILITY_STYLE_STATIC = 0,
    ABILITY_STYLE_ACTIVATED = 1,
    ABILITY_STYLE_TRIGGERED = 2
};

// The common root of every ability a piece carries. An ability is an action:
// the engine executes it like any other.
class ability : public action {
public:
    // The piece that carries the ability.
    piece* owner;
    int style;

    ability(piece* owner, int style);
};
