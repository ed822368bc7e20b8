#pragma once

#include <memory>
#include <vector>

// An int list lent for the length of one answer, so that a warm query that
// needs a working list (a piece's current aspects or lineages) allocates
// nothing. The spare lists form a stack per thread, since a hook may ask
// again while a list is lent out; a list comes out empty and goes back with
// its capacity.
class lent_int_list {
public:
    lent_int_list();
    ~lent_int_list();
    lent_int_list(const lent_int_list&) = delete;
    lent_int_list& operator=(const lent_int_list&) = delete;

    std::vector<int>& get() { return *list_; }

private:
    std::unique_ptr<std::vector<int>> list_;
};
