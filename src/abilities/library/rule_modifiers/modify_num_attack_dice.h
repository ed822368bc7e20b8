#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// While the owner is in play, an attack of one of the listed attack types,
// in a matching cell and with only matching attackers, rolls a calculated
// number of dice more (fewer for a negative value; nothing is clamped).
class modify_num_attack_dice : public static_ability {
public:
    // The hook as registered in the attack-dice-count list; filled by bind.
    int_attack_hook hook_function;
    // The dice to add; without one the ability never answers.
    calculation* power_calculation;
    // ATTACK_TYPE_* values; an empty list matches no attack.
    std::vector<int> attack_types;
    // Tested on every attacker.
    condition_list attackers_conditions;
    // Tested on the attack's cell, with the owner as reference and subject.
    condition_list attack_cell_conditions;

    modify_num_attack_dice(piece* owner, calculation* power_calculation, const std::vector<int>& attack_types,
                           const condition_list& attackers_conditions, const condition_list& attack_cell_conditions,
                           const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    bool hook(int* count, game_state* game, action_attack* attack);
};
