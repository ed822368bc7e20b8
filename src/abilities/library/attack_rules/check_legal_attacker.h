#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

// Restricts the attacker declarations its owner may join: a veto in the
// restrict layer of the legal-attackers list, asked for each candidate set
// of a strike's or a deathblow's attackers.
//
// With situation conditions (cant_attack_conditions), a set holding the
// owner is illegal exactly while all of them hold. Otherwise the set is
// legal when enough of its attackers pass the piece conditions for an
// attack of a listed type: at least amount of them, or all of them when
// amount is -1.
class check_legal_attacker : public static_hook_ability<bool_pieces_int_hook> {
public:
    // Matching attackers required; -1: every attacker must match.
    int amount;
    // ATTACK_TYPE_* values in which attackers count.
    std::vector<int> attack_types;
    // Situation conditions that bar the owner from attacking while all hold.
    // Shared, never owned.
    condition_list cant_attack_conditions;

    check_legal_attacker(piece* owner, int amount, const condition_list& piece_conditions,
                         const condition_list& cant_attack_conditions, const std::vector<int>& attack_types,
                         const std::string& desc, const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Answers only for a set that includes the owner.
    bool hook(bool* out, game_state* game, const piece_list& attackers, int attack_type);
};
