#include "journal/events/event_info_damage_assigned.h"

// Fills the damage record field by field; the default destructor leaves the player, piece and
// source pointers alone.
event_info_damage_assigned::event_info_damage_assigned(::player* player, int amount, int damage_flags, ::piece* piece, void* source)
    : player(player),
      amount(amount),
      damage_flags(damage_flags),
      piece(piece),
      source(source)
{
}

event_info_damage_assigned::~event_info_damage_assigned() = default;
