#pragma once

#include "conditions/condition.h"

// The zone is the out-of-play zone of the subject's owner, whoever controls
// the subject. False without a subject.
class zone_is_targets_oop : public condition {
public:
    zone_is_targets_oop();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
