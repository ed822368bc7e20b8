#pragma once

#include <vector>

#include "effects/effect.h"

class piece;
class zone;

// Moves a set of pieces into one zone as one choice, one piece after the
// other, each exactly as effect_move_piece moves its piece. It checks
// nothing itself.
class effect_move_pieces : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_MOVE_PIECES;

    std::vector<piece*> pieces;  // own copy of the list; the pieces are borrowed
    zone* destination;           // borrowed
    // Each piece's incarnation when the move was made, in list order.
    std::vector<int> incarnations;

    effect_move_pieces();

    // The description is "Move <name>, <name>, ... to [<zone>]", with every
    // name of the list in its order.
    void init(::player* controller, action* source_, const std::vector<piece*>& pieces_, zone* destination_);

    // Moves each piece in list order, skipping one that already stands in
    // the destination (so a piece listed twice moves once). Always false.
    bool execute(game_state* game, action_group_list& out) override;

    // The same pieces (by shown name and the stay in play the move was made
    // in, counted over all pairs) to the same zone id, with the effect equality, whose
    // description comparison tells apart lists in another order.
    bool equals(const action& other) const override;
};
