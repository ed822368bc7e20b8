#pragma once

// The texts of a group's actions, in the group's order, for comparing a
// menu of legal actions with what a test expects.

#include <string>
#include <vector>

#include "actions/action.h"
#include "game/action_group.h"

inline std::vector<std::string> texts(const action_group* group) {
    std::vector<std::string> out;
    for (const action* a : *group) out.push_back(a->to_string());
    return out;
}
