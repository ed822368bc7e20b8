#pragma once

#include "conditions/condition.h"

// The opposite of piece_is_of_lineage: the piece is not currently of the
// lineage val (a LINEAGE_* value). The ability is not read.
class piece_is_not_of_lineage : public condition {
public:
    // A LINEAGE_* value.
    int val;

    explicit piece_is_not_of_lineage(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
