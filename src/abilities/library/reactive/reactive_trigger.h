#pragma once

#include <vector>

class ability;
class piece;

// The test both reactive abilities make of an ability's resolution report
// (the data of EVENT_ID_ABILITY_RESOLVED), after their trigger conditions
// have passed: the reported ability is not the reactive ability's own
// nested one, the reported id is one of the listed ids, and the owner is
// among the reported targets. A report without targets (an untargeted
// resolution) never provokes a reaction.
bool reaction_provoked(const ability* reactive, const std::vector<int>& reactive_ids, const piece* owner,
                       const void* event_data);
