#pragma once

#include <string>

#include "conditions/condition.h"

// val occurs, ignoring the case of A to Z, in the long labels of all the
// piece's abilities as one line (a blank, then each non-empty label, with
// its condition tags, cost code and full rules text, joined by ", "). So a
// single blank, or an empty val, matches every piece. The game and the
// ability are not read.
class piece_all_abilities_long_contain : public condition {
public:
    // The type id; no CONDITION_TYPE_* name stands for it.
    static constexpr int class_type_id = 161;

    // The text looked for, as given; never changed.
    std::string val;

    explicit piece_all_abilities_long_contain(const std::string& val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
