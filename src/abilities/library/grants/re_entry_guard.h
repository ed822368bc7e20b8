#pragma once

// Sets a hook's re-entry flag for the length of a scope and clears it again
// on every way out, so a query that comes back into the hook while it tests
// its conditions gets no answer from it.
class re_entry_guard {
public:
    explicit re_entry_guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~re_entry_guard() { flag_ = false; }
    re_entry_guard(const re_entry_guard&) = delete;
    re_entry_guard& operator=(const re_entry_guard&) = delete;

private:
    bool& flag_;
};
