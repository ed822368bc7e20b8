#pragma once

#include "conditions/condition.h"

// The side of the ability piece's current controller has destroyed more
// pieces that pass the filter this turn than the other side, counting the
// entries of the game's lists of pieces destroyed this turn. Each piece is
// tested as it is now. False without an ability.
class destroyed_more_match_pieces_this_turn : public condition {
public:
    // The piece filter, all-of. The list holds the pointers, never the
    // conditions.
    condition_list piece_conditions;

    explicit destroyed_more_match_pieces_this_turn(const condition_list& piece_conditions);
    ~destroyed_more_match_pieces_this_turn() override;
    bool test_situation(game_state* game, ability* source) override;
};
