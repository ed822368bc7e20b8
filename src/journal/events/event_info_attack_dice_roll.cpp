/*
 * Fills the dice-roll record, copying the dice string and keeping the attack and player pointers
 * as given.
 */
#include "journal/events/event_info_attack_dice_roll.h"

event_info_attack_dice_roll::event_info_attack_dice_roll(::action_attack* attack, const std::string& dice, ::player* player, int face_count)
    : attack(attack),
      dice(dice),
      face_count(face_count),
      player(player)
{
}

event_info_attack_dice_roll::~event_info_attack_dice_roll() = default;
