#pragma once

#include <vector>

#include "journal/events/event_info.h"

class piece;

// Data of EVENT_ID_DECLARED_ATTACKERS.
class event_info_declared_attackers : public event_info {
public:
    event_info_declared_attackers(void* origin, const std::vector<::piece*>& attackers, int attack_type);
    ~event_info_declared_attackers() override;

    int attack_type;  // ATTACK_TYPE_REGULAR, ATTACK_TYPE_DEATHBLOW or ATTACK_TYPE_SPECIAL
    std::vector<::piece*> attackers;  // a copy of the declared attackers, in declaration order
    void* origin;  // the strike or deathblow cell (zone), or the special attack itself
};
