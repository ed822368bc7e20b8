#pragma once

#include <vector>

class spawn_point_condition;

// A batch of spawn points that may pay only for what all of its restriction
// conditions accept. The conditions belong to the effect that made the
// batch.
class encumbered_spawn_points {
public:
    int amount = 0;
    std::vector<spawn_point_condition*> restriction;
    bool one_shot = false;
};
