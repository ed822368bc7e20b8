#pragma once

#include <cstring>

#include "foundation/eval_config.h"

// Sets the program-wide zone scores to 0 for its lifetime, so that only what
// a test builds counts in an evaluation, and puts the scores it found back
// when it goes.
class zeroed_eval_tables {
public:
    zeroed_eval_tables() {
        std::memcpy(saved_, eval_tables, sizeof saved_);
        std::memset(eval_tables, 0, sizeof eval_tables);
    }
    ~zeroed_eval_tables() { std::memcpy(eval_tables, saved_, sizeof saved_); }
    zeroed_eval_tables(const zeroed_eval_tables&) = delete;
    zeroed_eval_tables& operator=(const zeroed_eval_tables&) = delete;

private:
    int saved_[2][eval_zone_columns];
};
