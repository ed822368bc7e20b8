#pragma once

#include "conditions/condition.h"

// The zone is the graveyard or the reserves of the subject's owner, whoever
// controls the subject. False without a subject.
class zone_is_targets_graveyard_or_reserves : public condition {
public:
    zone_is_targets_graveyard_or_reserves();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
