#include "abilities/framework/ability.h"

ability::ability(piece* owner_, int style_) : owner(owner_), style(style_) {}
