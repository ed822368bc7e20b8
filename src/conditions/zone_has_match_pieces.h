#pragma once

#include "conditions/condition.h"

// The pieces in the zone, on or off the board, that pass the piece filter
// number num_to_match exactly (exact_num_match) or at least. With 0 and
// exactly, only zones without a matching piece pass.
class zone_has_match_pieces : public condition {
public:
    // The number of pieces asked for.
    int num_to_match;
    // Exactly that number, rather than at least.
    bool exact_num_match;
    // The piece filter, all-of, asked with the test's game and ability. The
    // list holds the pointers, never the conditions.
    condition_list piece_conditions;

    zone_has_match_pieces(int num_to_match, bool exact_num_match, const condition_list& piece_conditions);
    ~zone_has_match_pieces() override;
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};
