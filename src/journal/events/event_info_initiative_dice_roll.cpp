/*
 * Records who rolled initiative and the value; the destructor has nothing to free.
 */
#include "journal/events/event_info_initiative_dice_roll.h"

event_info_initiative_dice_roll::event_info_initiative_dice_roll(::player* player, int roll)
    : player(player),
      roll(roll)
{
}

event_info_initiative_dice_roll::~event_info_initiative_dice_roll() = default;
