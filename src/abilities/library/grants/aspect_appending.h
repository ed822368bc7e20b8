#pragma once

#include <algorithm>
#include <vector>

// Appends each value of from that to does not hold yet, in from's order;
// answers whether it appended any. Shared by the aspect grants.
inline bool append_missing_values(std::vector<int>& to, const std::vector<int>& from) {
    bool appended = false;
    for (int value : from) {
        if (std::find(to.begin(), to.end(), value) != to.end()) continue;
        to.push_back(value);
        appended = true;
    }
    return appended;
}
