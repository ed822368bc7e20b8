#pragma once

#include <cstddef>

class action_attack;
class player;

// Who pays the cost of activating an ability: a player, whose spawn pool
// pays the points of a spawn-type ability, or the running attack, whose
// blades left pay for a blade ability. It holds at most one of the two, so
// the payment can check that the payer is of the kind the ability needs.
class activation_payer {
public:
    // Nobody pays.
    activation_payer() : paying_player(nullptr), paying_attack(nullptr) {}
    activation_payer(std::nullptr_t) : paying_player(nullptr), paying_attack(nullptr) {}
    activation_payer(::player* p) : paying_player(p), paying_attack(nullptr) {}
    activation_payer(action_attack* attack) : paying_player(nullptr), paying_attack(attack) {}

    // The paying player, or null when the payer is an attack or nobody.
    ::player* player() const { return paying_player; }
    // The paying attack, or null when the payer is a player or nobody.
    action_attack* attack() const { return paying_attack; }
    bool is_set() const { return paying_player != nullptr || paying_attack != nullptr; }

private:
    ::player* paying_player;
    action_attack* paying_attack;
};
