#pragma once

#include "journal/events/event_info.h"

class player;

// Data of EVENT_ID_PLAYER_ROLLED_INITIATIVE.
class event_info_initiative_dice_roll : public event_info {
public:
    event_info_initiative_dice_roll(::player* player, int roll);
    ~event_info_initiative_dice_roll() override;

    ::player* player;  // the player who rolled
    int roll;  // the value rolled
};
