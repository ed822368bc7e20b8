#include "abilities/framework/triggered_ability.h"

triggered_ability::triggered_ability(piece* owner_) : ability(owner_, ABILITY_STYLE_TRIGGERED) {}
