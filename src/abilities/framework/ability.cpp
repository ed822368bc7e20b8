#include "abilities/framework/ability.h"

ability::ability(piece* owner_, int style_) : owner(owner_), desc("Unknown ability desc"), style(style_) {}

bool ability::conditions_met(game_state* game) {
    for (condition* c : conditions) {
        if (!c->test_situation(game, this)) return false;
    }
    return true;
}
