#pragma once

#include <string>

#include "actions/action.h"

class action_attack;
class piece;

// One alternative of the assignment of an attack's combat damage: a chosen
// number of the attack's damage points for one piece. Executed once, in a
// single step.
class action_assign_attack_damage : public action {
public:
    static constexpr int class_type_id = 4;

    ::piece* piece;
    // The amount chosen, before the assigned-damage rules change it.
    int amount;
    action_attack* attack;

    action_assign_attack_damage();
    void init(::player* chooser, ::piece* target, int amount, action_attack* attack);

    // Another damage assignment of the same amount to a piece of the same
    // shown name, and the action equality; the attack is not compared.
    bool equals(const action& other) const override;
    // "[<target cell>]: Assign <amount> attack damage to <piece>".
    std::string to_string() const override;
    // Deals the amount as the assigned-damage rules make it; the attack's
    // damage left falls by the amount chosen, and the piece is recorded as
    // damaged in this attack even when nothing was dealt.
    bool execute(game_state* game, action_group_list& out) override;
};
