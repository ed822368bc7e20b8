#pragma once

#include <vector>

class action_group;

// The groups that must each be dealt with; one entry of the resolution stack.
class action_group_list : public std::vector<action_group*> {
public:
    using std::vector<action_group*>::vector;
};
