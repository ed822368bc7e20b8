#pragma once

#include <string>
#include <vector>

class encumbered_spawn_points;

// One side's spawn points: free points and batches of encumbered points.
class spawn_pool {
public:
    int points;
    std::string name;
    // The encumbered batches in the order they were added (the order of
    // payment). The pool does not own them: undoing the addition of a batch
    // deletes it.
    std::vector<encumbered_spawn_points*> encumbered;
    std::vector<int> aspect_scratch;

    explicit spawn_pool(const std::string& name);
    virtual ~spawn_pool();
};
