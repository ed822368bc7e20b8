#pragma once

#include <vector>

class action;

// Alternative actions offered together; exactly one of them is executed.
class action_group : public std::vector<action*> {
public:
    using std::vector<action*>::vector;
};
