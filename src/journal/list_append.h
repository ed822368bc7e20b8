#pragma once

#include <cstddef>
#include <vector>

// Appending to the journal's and the pools' lists on the search path.
//
// Once a search is warm these lists never grow, yet a plain push_back
// carries its growing code inline, and the registers that code needs are
// saved and restored at every call of the small functions that append. Here
// the growing is a separate call, taken only when the list is full, so that
// the append itself is a compare and a store. The list grows exactly as
// push_back would grow it.

template <typename T>
[[gnu::noinline, gnu::cold]] void make_room_for_one(std::vector<T>& list) {
    const std::size_t size = list.size();
    list.reserve(size + (size > 0 ? size : 1));
}

// The value is taken by copy, so that it may be an element of the list.
// Always inlined, with push_back inlined into it, so that the hint below
// reaches push_back however much else the compiler is inlining.
template <typename T>
[[gnu::always_inline, gnu::flatten]] inline void append_to_list(std::vector<T>& list,
                                                                typename std::vector<T>::value_type value) {
    if (list.size() == list.capacity()) make_room_for_one(list);
    // There is room now: tells the compiler so, which leaves push_back's own
    // growing code out.
    if (list.data() + list.size() == list.data() + list.capacity()) __builtin_unreachable();
    list.push_back(value);
}
