#pragma once

#include "conditions/condition.h"

// The piece's current lineage list (the lineage rule hooks) is empty. The
// ability is not read.
class piece_has_no_lineage : public condition {
public:
    piece_has_no_lineage();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
