#include "abilities/framework/static_ability.h"

static_ability::static_ability(piece* owner_) : ability(owner_, ABILITY_STYLE_STATIC), persistent(false) {}

void static_ability::enable(game_state* game, zone*, zone*, bool)
{
    if (!persistent)
        apply(game);
}

void static_ability::disable(game_state* game, zone*)
{
    if (!persistent)
        unapply(game);
}

void static_ability::apply(game_state*) {}

void static_ability::unapply(game_state*) {}
