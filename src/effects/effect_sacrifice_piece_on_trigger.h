#pragma once

#include "effects/effect.h"

class ability;
class piece;

// Does nothing while in force; when it ends, it queues the sacrifice of the
// piece if the piece still stands in a cell. The sacrifice acts for the
// source ability's player at that moment and names the ability.
class effect_sacrifice_piece_on_trigger : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_SACRIFICE_PIECE_ON_TRIGGER;

    ::piece* piece;  // borrowed
    // The event named in the description; the effect ends at the event
    // its creator files it under.
    int expire_id;

    effect_sacrifice_piece_on_trigger();

    // The description is "Sacrifice <piece> at " and the end phrase of
    // expire_id ("the end of this combat", ...).
    void init(::player* controller, ability* source_, ::piece* target, int expire_id_);

    // Changes nothing. Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Queues the sacrifice, as a group of its own, when the piece is on the
    // board.
    void expire(game_state* game, int event_id) override;
};
