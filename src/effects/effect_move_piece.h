#pragma once

#include "effects/effect.h"

class piece;
class zone;

// Moves one piece into one zone: a cell or an off-board zone. A rule that
// lets a player choose a move offers one of these for each pairing of piece
// and destination that it allows; the effect itself checks nothing.
class effect_move_piece : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_MOVE_PIECE;

    ::piece* piece;     // borrowed
    zone* destination;  // borrowed
    // The piece's incarnation when the move was made: a piece that has left
    // play and come back since is another piece to equals.
    int incarnation;

    effect_move_piece();

    // The source (never null: its text labels the move) offers the move on
    // behalf of the controller. The description, "Move <piece> to [<zone>]",
    // is fixed here.
    void init(::player* controller, action* source_, ::piece* piece_, zone* destination_);

    // Moves the piece from the zone it stands in, journaled, with the events
    // of the move and, outside a search, the line "<source>: <piece> was
    // moved from <zone> to <zone>". A piece already in the destination is
    // left alone. Always false.
    bool execute(game_state* game, action_group_list& out) override;

    // Another move of the same piece (same shown name, made during the same
    // stay in play) to the same zone id, with the effect equality.
    bool equals(const action& other) const override;
};
