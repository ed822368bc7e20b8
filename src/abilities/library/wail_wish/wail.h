#pragma once

#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/activated_ability.h"

// Wail: when activated, two d6 are rolled for the owner's controller and
// added; the resolution banishes every creature on the board whose printed
// spawn cost equals the total (spawn-cost rules do not count), both sides
// and the owner included, in the order the player picks. A candidate that
// has left the board before its turn is skipped.
class wail : public activated_ability {
public:
    static const int class_type_id = ABILITY_TYPE_WAIL;

    // The pieces banished by the running resolution, in order (journaled).
    std::vector<piece*> banished;
    // The creatures selected at the activation and not banished yet
    // (journaled).
    std::vector<piece*> candidates;

    wail(piece* owner, int activation_type, int activation_cost);
    ~wail() override;

    // A banishment done: its piece is the chosen piece and leaves the
    // candidates for the banished list.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Offers a banishment for each candidate still on a cell; once none is
    // left, reports the banished pieces and ends.
    bool resolve(game_state* game) override;
    // Rolls the total and selects the candidates; nothing banished yet.
    void reset(game_state* game) override;
};
