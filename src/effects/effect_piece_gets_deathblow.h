#pragma once

#include "effects/effect.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, decides whether one piece may make a deathblow. With gets
// set, the hook sits in the replace layer of the can-deathblow list and
// grants one whatever the phase rule says, in any phase and for either
// player (another replace-layer hook that refuses, or a restrict-layer hook,
// still takes it away). With gets clear it sits in the restrict layer and
// takes the deathblow away whatever came before. It follows the piece
// object, also across a new stay in play.
class effect_piece_gets_deathblow : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PIECE_GETS_DEATHBLOW;

    // Bound once to hook; the layer that gets chooses holds its address while
    // the effect is in force.
    bool_piece_hook hook_function;
    ::piece* piece;  // borrowed
    // Grants (true) or takes away (false) the deathblow. Written only by
    // init, so expire always finds the hook in the layer execute used.
    bool gets;

    effect_piece_gets_deathblow();

    // "<piece> gets a deathblow" or "<piece> does not get a deathblow".
    void init(::player* controller, ability* source_, ::piece* target, bool gets_);

    // Registers the hook in the replace layer (gets) or the restrict layer,
    // on behalf of this effect (journaled). Always false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook from that layer (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers gets for the piece; passes for every other.
    bool hook(bool* answer, game_state* game, ::piece* subject);

private:
    int layer() const;
};
