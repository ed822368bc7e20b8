#pragma once

#include <vector>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/hooks/hook_types.h"

class ability;
class piece;

// While in force, the listed pieces cannot be disrupted. It follows the
// piece objects: a listed piece that leaves play and comes back is still
// protected for as long as the effect lasts. The hook sits in the replace
// layer of the can-be-disrupted list, whose answers are ANDed, so no other
// hook lifts it.
//
// The effect keeps no source: its description quotes the source's text
// instead ("Pieces cannot be disrupted : " and the text).
class effect_pieces_cannot_be_disrupted : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_PIECES_CANNOT_BE_DISRUPTED;

    // Bound once to hook; the replace layer of the can-be-disrupted list
    // holds its address while the effect is in force.
    bool_piece_hook hook_function;
    // The creator's pieces, in the creator's order; borrowed.
    std::vector<::piece*> pieces;

    effect_pieces_cannot_be_disrupted();

    // Sets the description and copies the pieces into the storage the
    // object already has. The game state is not consulted.
    void init(::player* controller, ability* source_, game_state* game, const std::vector<::piece*>& pieces_);

    // Registers the hook, on behalf of this effect (journaled). Always
    // false.
    bool execute(game_state* game, action_group_list& out) override;
    // Removes the hook (journaled).
    void expire(game_state* game, int event_id) override;

    // Answers false for a listed piece; passes otherwise.
    bool hook(bool* answer, game_state* game, ::piece* subject);

private:
    source_text_cache source_text;
};
