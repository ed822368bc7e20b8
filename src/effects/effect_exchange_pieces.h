#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"

class ability;
class piece;

// Swaps the places of two groups of pieces: every piece of the first group
// goes to the zone of the second, then every piece of the second to the
// zone of the first. The pieces of a group stand in one zone, the zone of
// its first piece. The effect checks nothing: its creators offer only
// exchanges the rules allow.
class effect_exchange_pieces : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_EXCHANGE_PIECES;

    // Own lists of borrowed pieces, in order.
    std::vector<::piece*> group_a;
    std::vector<::piece*> group_b;

    effect_exchange_pieces();

    // One piece with one piece.
    void init(::player* controller, ability* source_, ::piece* a, ::piece* b);
    // One piece with a group.
    void init_with_group(::player* controller, ability* source_, ::piece* a, const std::vector<::piece*>& b);
    // A group with a group.
    void init_groups(::player* controller, ability* source_, const std::vector<::piece*>& a,
                     const std::vector<::piece*>& b);

    // Another exchange in which each piece of this one's first group has a
    // namesake in the other's first group, and each of its second group in
    // the other's second group; then the effect equality. Pieces match by
    // their shown names, and the other's groups may hold more.
    bool equals(const action& other) const override;
    // "<ability>: Exchange piece a with b1 b2 ", each name followed by a
    // blank.
    std::string to_string() const override;
    // Moves the pieces, each move reported outside a search as "<ability>:
    // <piece> was moved from <zone> to <zone>". When both groups stand in
    // one zone, or a group is empty, nothing moves. Always false.
    bool execute(game_state* game, action_group_list& out) override;
};
