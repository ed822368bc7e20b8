#pragma once

#include <vector>

#include "journal/events/event_info.h"

class ability;
class piece;

// Data of EVENT_ID_ABILITY_RESOLVED: an ability that has resolved.
class event_info_ability_resolved : public event_info {
public:
    event_info_ability_resolved(int ability_type_id, ::ability* source, const std::vector<::piece*>& targets, bool untargeted);
    ~event_info_ability_resolved() override;

    bool untargeted;  // sent by the untargeted announcement (targets then empty)
    int ability_type_id;  // the resolving ability's type id, unless the sender passed another
    std::vector<::piece*> targets;  // a copy of the pieces the ability acted on
    ::ability* source;  // the ability that resolved
};
