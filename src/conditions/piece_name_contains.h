#pragma once

#include <string>

#include "conditions/condition.h"

// val occurs in the piece's definition name, ignoring the case of A to Z; an
// empty val matches every piece. The game and the ability are not read.
class piece_name_contains : public condition {
public:
    // The text looked for, as given; never changed.
    std::string val;

    explicit piece_name_contains(const std::string& val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
