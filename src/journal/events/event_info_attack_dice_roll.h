#pragma once

#include <string>

#include "journal/events/event_info.h"

class action_attack;
class player;

// Data of EVENT_ID_ATTACK_DICE_ROLLED and EVENT_ID_ATTACK_DICE_REROLLED.
class event_info_attack_dice_roll : public event_info {
public:
    event_info_attack_dice_roll(::action_attack* attack, const std::string& dice, ::player* player, int face_count);
    ~event_info_attack_dice_roll() override;

    ::action_attack* attack;  // the attack the dice are rolled for
    std::string dice;  // the faces, one character per die; after a reroll the whole new result
    int face_count;  // the number of entries of the face table drawn from
    ::player* player;  // the player the dice are rolled for
};
