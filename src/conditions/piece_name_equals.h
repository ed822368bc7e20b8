#pragma once

#include <string>

#include "conditions/condition.h"

// The piece's definition name equals val, ignoring the case of A to Z. The
// tagged display name ("Name (A)") is not read, nor the game or the ability.
class piece_name_equals : public condition {
public:
    // The name looked for, as given; never changed.
    std::string val;

    explicit piece_name_equals(const std::string& val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
