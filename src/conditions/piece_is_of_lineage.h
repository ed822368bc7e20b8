#pragma once

#include "conditions/condition.h"

// The piece is currently of the lineage val (a LINEAGE_* value), as the
// lineage rule hooks give its lineages now. LINEAGE_NONE stands for a piece
// of no lineage at all, and also matches a piece whose file names
// LINEAGE_NONE itself. The ability is not read.
class piece_is_of_lineage : public condition {
public:
    // A LINEAGE_* value.
    int val;

    explicit piece_is_of_lineage(int val);
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
