#pragma once

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, one piece may not be moved at all: not shifted, not moved
// by an ability, not moved after a disruption. The hook sits in the replace
// layer of the can-move list, whose answers are ANDed, so no other hook
// lifts it. It covers the piece during the stay in play it had at init: once
// the piece has left play and come into a cell again it is another piece.
//
// The effect keeps no source: its description quotes the source's text
// instead ("Piece can't be moved : " and the text).
class effect_piece_cant_move : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PIECE_CANT_MOVE;

    // Bound once to hook; the replace layer of the can-move list holds its
    // address while the effect is in force.
    bool_player_piece_hook hook_function;
    ::piece* piece;   // borrowed
    int incarnation;  // the piece's incarnation at init

    effect_piece_cant_move();

    // Sets the description and the fields.
    void init(::player* controller, ability* source_, ::piece* target);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers false for the piece during its remembered stay; passes for
    // every other piece. The acting player is not consulted.
    bool hook(bool* answer, game_state* game, ::player* acting, ::piece* subject);

private:
    source_text_cache source_text;
};
