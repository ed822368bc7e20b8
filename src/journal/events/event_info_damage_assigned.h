#pragma once

#include "journal/events/event_info.h"

class piece;
class player;

// Data of EVENT_ID_DAMAGE_ASSIGNED: damage put on a piece.
class event_info_damage_assigned : public event_info {
public:
    event_info_damage_assigned(::player* player, int amount, int damage_flags, ::piece* piece, void* source);
    ~event_info_damage_assigned() override;

    ::player* player;  // the player of the action that assigns the damage
    int amount;  // the damage added, after the assigned-damage modifiers
    int damage_flags;  // the damage-source bits (DAMAGE_TYPE_* flags)
    ::piece* piece;  // the damaged piece
    void* source;  // the attack (action_attack) for attack damage, else the source ability
};
