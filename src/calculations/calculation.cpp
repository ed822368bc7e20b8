/*
 * Holds the behaviour all calculations share: the stored description and tag, a result of 0 in the
 * base class, and the lookup of a controller that the die-rolling kinds use.
 */
#include "calculations/calculation.h"

#include "abilities/framework/ability.h"
#include "game/piece.h"

calculation::calculation(const std::string& description_)
    : type_id(-1), description(description_), tag("{UNKNOWN}") {}

calculation::~calculation() {}

std::string calculation::get_description() const { return description; }

int calculation::evaluate(game_state*, ability*, const calculation_extra&) const { return 0; }

std::string calculation::get_tag() const { return tag; }

player* calculation::ability_piece_controller(const ability* source) {
    // The ability and then its owning piece are checked before the controller is read, so a
    // missing link gives null instead of a read through null.
    if (source == nullptr || source->owner == nullptr) return nullptr;
    return source->owner->controller;
}
