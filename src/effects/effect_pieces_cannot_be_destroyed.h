#pragma once

#include <vector>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, the listed pieces cannot be destroyed. Each piece is
// listed with its incarnation as the creator saw it, so the protection
// covers that stay in play only: a piece that has left play and come into a
// cell again is another piece and is not protected; moving from cell to cell
// keeps it. The hook sits in the replace layer of the can-be-destroyed list,
// whose answers are ANDed, so no other hook lifts it. Whether the piece may
// be disrupted is left to the other list.
//
// The effect keeps no source: its description quotes the source's text
// instead ("Pieces cannot be destroyed : " and the text).
class effect_pieces_cannot_be_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PIECES_CANNOT_BE_DESTROYED;

    // One protected stay in play: the piece and its incarnation.
    struct entry {
        ::piece* piece;  // borrowed
        int incarnation;
    };

    // Bound once to hook; the replace layer of the can-be-destroyed list
    // holds its address while the effect is in force.
    bool_piece_hook hook_function;
    // The creator's entries, in the creator's order.
    std::vector<entry> pieces;

    effect_pieces_cannot_be_destroyed();

    // Sets the description and copies the entries into the storage the
    // object already has. The game state is not consulted.
    void init(::player* controller, ability* source_, game_state* game, const std::vector<entry>& pieces_);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers false for a listed piece whose incarnation is the listed one;
    // passes otherwise.
    bool hook(bool* answer, game_state* game, ::piece* subject);

private:
    source_text_cache source_text;
};
