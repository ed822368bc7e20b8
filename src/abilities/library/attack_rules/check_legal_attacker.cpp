/*
 * Judges whether a candidate set of attackers may attack, from the owner's side. hook answers only
 * for sets that contain the owner. Situation conditions decide alone when there are any; otherwise
 * the selected attackers are counted against amount.
 */
#include "abilities/library/attack_rules/check_legal_attacker.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"

check_legal_attacker::check_legal_attacker(piece* owner_, int amount_, const condition_list& piece_conditions_,
                                           const condition_list& cant_attack_conditions_,
                                           const std::vector<int>& attack_types_, const std::string& desc_,
                                           const std::string& desc_long_)
    : static_hook_ability(ABILITY_TYPE_CHECK_LEGAL_ATTACKER, owner_, &game_state::legal_attackers_checks,
                          HOOK_LAYER_RESTRICT, piece_conditions_, desc_, desc_long_),
      amount(amount_),
      attack_types(attack_types_),
      cant_attack_conditions(cant_attack_conditions_) {}

void check_legal_attacker::bind(game_state*, const std::vector<piece*>&) {
    hook_callback = [this](bool* out, game_state* game, const piece_list& attackers, int attack_type) {
        return hook(out, game, attackers, attack_type);
    };
}

bool check_legal_attacker::hook(bool* out, game_state* game, const piece_list& attackers, int attack_type) {
    if (!is_active(game) || !can_use(game)) return false;
    // An empty set, or one without the owner, gets no answer, so the other checks in the list
    // decide.
    if (attackers.empty() || std::find(attackers.begin(), attackers.end(), owner) == attackers.end()) return false;
    if (!cant_attack_conditions.empty()) {
        *out = !situation_conditions_met(cant_attack_conditions, game, this);
        return true;
    }
    const bool type_listed = std::find(attack_types.begin(), attack_types.end(), attack_type) != attack_types.end();
    int count = 0;
    // With an unlisted attack type, count stays 0. Then any positive amount fails, amount 0
    // passes, and amount -1 fails because the set is known not to be empty.
    if (type_listed)
        for (piece* attacker : attackers)
            if (selects(game, attacker)) ++count;
    // Example: amount 2 with three attackers, two of them selected, gives 2 >= 2, so the set is
    // legal. With amount -1, the same set gives 2 != 3, so it is illegal.
    if (amount != -1)
        *out = count >= amount;
    else
        *out = count == static_cast<int>(attackers.size());
    return true;
}
