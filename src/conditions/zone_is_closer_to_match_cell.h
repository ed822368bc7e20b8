#pragma once

#include "conditions/condition.h"

// The zone is strictly fewer orthogonal steps from some cell that passes the
// zone filter than the starting zone is: the reference piece's zone with
// for_reference_piece, the subject's zone otherwise. Only the 25 cells are
// filtered, and a starting zone off the board never passes.
class zone_is_closer_to_match_cell : public condition {
public:
    // The zone filter, all-of, asked of every cell with this test's own
    // arguments. The list holds the pointers, never the conditions.
    condition_list zone_conditions;
    // Measure from the reference piece rather than from the subject.
    bool for_reference_piece;

    zone_is_closer_to_match_cell(const condition_list& zone_conditions, bool for_reference_piece);
    ~zone_is_closer_to_match_cell() override;
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
