#pragma once

#include "conditions/condition.h"

// The piece's current lineage list (the lineage rule hooks) holds at least
// one entry, whatever its value: a piece whose file names LINEAGE_NONE has
// one. The ability is not read.
class piece_has_lineage : public condition {
public:
    piece_has_lineage();
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
