#pragma once

#include "conditions/condition.h"

// The zone the piece stands in passes every zone condition of the list, seen
// from the piece itself (reference and subject) for its controller. An empty
// list passes every piece.
class piece_current_zone_match_conds : public condition {
public:
    // Zone conditions, all-of. The list holds the pointers, never the
    // conditions.
    condition_list zone_conditions;

    explicit piece_current_zone_match_conds(const condition_list& zone_conditions);
    ~piece_current_zone_match_conds() override;
    bool test_piece(game_state* game, ability* source, piece* candidate) override;
};
