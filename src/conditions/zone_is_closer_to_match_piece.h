#pragma once

#include "conditions/condition.h"

// The zone is strictly fewer orthogonal steps from the cell of some piece
// that passes the piece filter than the subject's cell is; any matching
// piece will do, not only the nearest. Pieces off the board never count, nor
// does a subject off the board.
class zone_is_closer_to_match_piece : public condition {
public:
    // The piece filter, all-of, asked of every piece of both warbands. The
    // list holds the pointers, never the conditions.
    condition_list piece_conditions;

    explicit zone_is_closer_to_match_piece(const condition_list& piece_conditions);
    ~zone_is_closer_to_match_piece() override;
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
