#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "foundation/die.h"

class ability;
class action_attack;

// Rolls some of a running attack's dice again: one alternative of the
// choice a re-roll ability offers after the attack's roll. The faces named
// in dice are rolled anew, each written over the first die of the results
// that still shows that face, and the new results are written into the
// attack through the journal. The re-roll is announced with
// EVENT_ID_ATTACK_DICE_REROLLED and the new results as its record, outside a
// search with the line "Re-rolled 2 (11) attack dice, new results '3MB'",
// in a search (which makes the record only for a listener) without it.
class effect_reroll_attack_dice : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_REROLL_ATTACK_DICE;

    action_attack* attack;  // borrowed
    // The faces to roll again, one character per die, as the results show
    // them (a face shown twice and rolled twice stands twice).
    std::string dice;
    // Who rolls: the source's acting player when the effect was made.
    ::player* roller;

    effect_reroll_attack_dice();

    // The description, "Reroll <dice> in <results>", shows the attack's
    // results as they are now.
    void init(::player* controller, ability* source_, action_attack* attack_, const std::string& dice_);

    // Another re-roll with the same faces to roll, then the effect equality.
    bool equals(const action& other) const override;
    // Rolls a new face for each face of dice, on the real die, typed by a
    // person who types dice, or, while a side searches, from the searching
    // side's preference list. A face that the results no longer show is
    // not rolled and changes nothing. Always false.
    bool execute(game_state* game, action_group_list& out) override;

private:
    // Working storage kept from one use to the next.
    std::string results_;
    std::vector<die> one_die_;
};
