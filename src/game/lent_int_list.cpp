/*
 * Lends int vectors from a per-thread stack of spares, so repeated lending reuses capacity.
 */
#include "game/lent_int_list.h"

#include <utility>

namespace {

std::vector<std::unique_ptr<std::vector<int>>>& spare_lists() {
    static thread_local std::vector<std::unique_ptr<std::vector<int>>> spare;
    return spare;
}

}  // namespace

lent_int_list::lent_int_list() {
    std::vector<std::unique_ptr<std::vector<int>>>& spare = spare_lists();
    // An empty stack (first use, or every spare lent out) allocates.
    if (spare.empty()) {
        list_.reset(new std::vector<int>());
    } else {
        list_ = std::move(spare.back());
        spare.pop_back();
    }
    // A spare keeps its old contents; clearing keeps the capacity.
    list_->clear();
}

lent_int_list::~lent_int_list() { spare_lists().push_back(std::move(list_)); }
