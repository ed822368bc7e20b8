#pragma once

#include <string>

#include "actions/action.h"

class ability;
class piece;

// Damage that an ability or an effect deals to one piece while no attack is
// running (inside an attack, the attack's own damage steps deal it). The
// damage lands on the piece through the game state, which then asks for the
// damage to be handled before the next choice.
class action_assign_damage : public action {
public:
    static constexpr int class_type_id = 3;

    ::piece* piece;
    // The ability that deals the damage.
    ability* source;
    // The damage before the assigned-damage rules modify it.
    int amount;
    // The DAMAGE_TYPE_* bits of the source, taken at init.
    int damage_flags;

    action_assign_damage();
    // Fresh or reused from the pool: plain writes.
    void init(::player* acting, ability* damage_source, ::piece* target, int damage);
    // Same class, same piece name and amount, and the action equality.
    bool equals(const action& other) const override;
    // "<source name>: Assign <amount> damage to <piece name>".
    std::string to_string() const override;
    // Deals the amount as the assigned-damage rules make it; nothing when
    // they bring it to 0. A single step.
    bool execute(game_state* game, action_group_list& out) override;
};
