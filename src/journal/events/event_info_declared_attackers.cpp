/*
 * Fills the declared-attackers record, copying the attacker list; origin stays untyped, and its
 * kind depends on attack_type.
 */
#include "journal/events/event_info_declared_attackers.h"

event_info_declared_attackers::event_info_declared_attackers(void* origin, const std::vector<::piece*>& attackers, int attack_type)
    : attack_type(attack_type),
      attackers(attackers),
      origin(origin)
{
}

event_info_declared_attackers::~event_info_declared_attackers() = default;
