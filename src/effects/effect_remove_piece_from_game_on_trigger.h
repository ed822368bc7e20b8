#pragma once

#include "effects/effect.h"

class ability;
class piece;

// Does nothing while in force; when it ends, it queues a move of the piece
// into its owner's out-of-play zone, wherever the piece is then. The move
// names the effect's source.
class effect_remove_piece_from_game_on_trigger : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_REMOVE_PIECE_FROM_GAME_ON_TRIGGER;

    ::piece* piece;  // borrowed
    // The event named in the description; the effect ends at the event
    // its creator files it under.
    int expire_id;

    effect_remove_piece_from_game_on_trigger();

    // The description is "Remove <piece> from the game at " and the end
    // phrase of expire_id ("the end of this turn", ...).
    void init(::player* controller, ability* source_, ::piece* target, int expire_id_);

    // Changes nothing. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Queues the move, as a group of its own.
    void expire(game_state* game, int event_id) override;
};
