#pragma once

#include <vector>

class state_change;

// One committed group of journal records, in the order they were applied.
struct journal_frame {
    int number = 0;
    std::vector<state_change*> changes;
};
