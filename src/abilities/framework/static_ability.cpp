#include "abilities/framework/static_ability.h"

static_ability::static_ability(piece* owner_) : ability(owner_, ABILITY_STYLE_STATIC) {}
